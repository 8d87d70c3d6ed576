#include <gtest/gtest.h>

#include "content/creatures/CritterObjects.h"
#include "creatures/Direrav.h"
#include "creatures/ObserverDirerav.h"
#include "player/HopWorld.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;

// A Direrav on the character's row, a cell and a half to one side, facing the character: the
// character starts in its reach.
struct Ambush {
    explicit Ambush(float facingZ) : w({Road(), Road(), Road()}) {
        auto tmpl = MakeDirerav("Direrav", MonsterStyle::Mushroom);
        SceneObject* holder = w.row(0).Find("ObjectHolder");
        SceneObject* object = w.t->Instantiate(*tmpl, holder);
        object->localPosition = glm::vec3(0.0f, 0.5f, -1.5f * facingZ);
        object->localRotation = QuaternionFromEuler({0.0f, facingZ > 0.0f ? 0.0f : 180.0f, 0.0f});
        direrav = object->GetComponent<Direrav>();
        observer = object->GetComponentInChildren<ObserverDirerav>();
    }

    HopWorld w;
    Direrav* direrav = nullptr;
    ObserverDirerav* observer = nullptr;
};

TEST(Direrav, TheHitKillsAndFlingsTheBodyAlongItsFacing) {
    for (float facingZ : {1.0f, -1.0f}) {
        Ambush a(facingZ);
        // Up to the hit: half a second's wind-up, then the attack's slam 0.4 s in.
        a.w.t.StepSeconds(0.85);
        ASSERT_EQ(PlayerStatus::playStatus, PlayStatus::Playing) << facingZ;
        a.w.t.StepSeconds(0.1);
        ASSERT_EQ(PlayerStatus::playStatus, PlayStatus::Dead) << facingZ;
        EXPECT_EQ(PlayerStatus::screenShotDatas.back().causeOfDeath, "Accident") << facingZ;
        EXPECT_FALSE(a.direrav->playerInRange) << facingZ;
        // Halfway through the flip the body lies on its front or its back, its head towards the
        // Direrav's facing; it rises and is thrown the same way.
        a.w.t.StepSeconds(0.2);
        glm::vec3 up = a.w.model().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_GT(up.z * facingZ, 0.5f) << facingZ;
        EXPECT_GT(a.w.position().y, 0.6f) << facingZ;
        EXPECT_GT(a.w.position().z * facingZ, 0.3f) << facingZ;
        // Turned right over once the flip is done.
        a.w.t.StepSeconds(0.4);
        up = a.w.model().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(up.y, -1.0f, 1e-3f) << facingZ;
        EXPECT_EQ(a.w.position().x, 0.0f) << "the body stays on its row";
    }
}

TEST(Direrav, AGrueThatLeavesBeforeTheHitSurvives) {
    for (float facingZ : {1.0f, -1.0f}) {
        Ambush a(facingZ);
        a.w.t.StepSeconds(0.2);
        EXPECT_TRUE(a.direrav->playerInRange) << facingZ;
        EXPECT_EQ(a.observer->state, ObserverDirerav::State::Attacking) << facingZ;
        // A sideways hop away from the Direrav, past the far end of its reach (the player's
        // right is -z).
        a.w.Swipe({-300.0f * facingZ, 0.0f});
        ASSERT_TRUE(a.w.WaitUntilStanding());
        EXPECT_EQ(a.w.position().z, facingZ) << facingZ;
        a.w.t.StepSeconds(2.0);
        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing) << facingZ;
        EXPECT_FALSE(a.direrav->playerInRange) << facingZ;
        // The strike went into the air and the Direrav waits again.
        EXPECT_EQ(a.observer->state, ObserverDirerav::State::Idle) << facingZ;
    }
}

TEST(Direrav, AGrueThatStaysIsStruckAgainAfterEachAttack) {
    Ambush a(1.0f);
    PlayerStatus::invincible = true;
    a.w.t.StepSeconds(1.0);
    EXPECT_EQ(a.w.player().m_transform->GetComponent<Rigidbody>()->constraints &
                  RigidbodyConstraints::FreezePositionZ,
              RigidbodyConstraints::FreezePositionZ)
        << "a living Grue keeps to its cell";
    auto* animator = a.direrav->gameObject()->GetComponent<Animator>();
    a.w.t.StepSeconds(3.0);
    EXPECT_GE(animator->TriggerCount("attack"), 2);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
}

TEST(Direrav, ItsReachIsAThreatOverTheCellInFrontOfIt) {
    Ambush a(1.0f);
    a.w.t.Step();
    auto* threat = a.direrav->gameObject()->GetComponent<ThreatZone>();
    ASSERT_NE(threat, nullptr);
    // It stands at z = -1.5 facing +z: the cell in front is 0, the one beyond is safe.
    struct Cell {
        int row, z;
        bool covered;
    };
    for (Cell c : {Cell{0, 0, true}, Cell{0, 1, false}, Cell{1, 0, false}, Cell{-1, 0, false}}) {
        EXPECT_EQ(threat->Covers({static_cast<float>(c.row), 0.5f, static_cast<float>(c.z)}), c.covered)
            << c.row << "," << c.z;
    }
}

}  // namespace
}  // namespace grue
