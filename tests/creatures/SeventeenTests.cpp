#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/creatures/CritterObjects.h"
#include "creatures/Seventeen.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestEngine.h"
#include "world/MovingObject.h"

namespace grue {
namespace {

constexpr float kRotateSec = 0.6f;  // the shipped turn

// Seventeens walking on a bare strip, made from the shipped template.
struct Walkers {
    Walkers() { physics = PhysicsWorld::Attach(t.engine()); }

    Seventeen& Add(glm::vec3 at, bool towardsPlusZ, float speed = 2.0f) {
        SceneObject* object =
            t->Instantiate(*tmpl, at, QuaternionFromEuler({0.0f, towardsPlusZ ? 0.0f : 180.0f, 0.0f}));
        object->GetComponent<MovingObject>()->speed = speed;
        return *object->GetComponent<Seventeen>();
    }

    testing::TestEngine t;
    std::unique_ptr<PhysicsWorld> physics;
    std::shared_ptr<SceneObject> tmpl = MakeSeventeen("Seventeen", MonsterStyle::Mushroom);
};

MovingObject& Mover(Seventeen& s) {
    return *s.gameObject()->GetComponent<MovingObject>();
}
float FacingZ(Seventeen& s) {
    return s.gameObject()->forward().z;
}

// Bumps at the given moments after the first (which comes at 0), then the walk on.
struct Bumps {
    const char* what;
    std::vector<double> later;  // seconds after the first bump
    double turnsEndAt;          // when it walks on
    float finalFacingZ;
};

TEST(Seventeen, EachBumpTurnsItAboutAndTheFirstMakesItAngryForGood) {
    const Bumps cases[] = {
        {"one bump: one turn", {}, kRotateSec, -1.0f},
        {"a second bump while turning: a second turn after the first", {0.2}, 2 * kRotateSec, 1.0f},
        // A third bump starts the turn afresh from the row heading nearest to where the first
        // turn had come: early on, the one it came from; past halfway, the one it was turning to.
        {"a third bump early in the turn: a new turn at once", {0.02, 0.04}, 0.04 + kRotateSec, -1.0f},
        {"a third bump late in the turn: a new turn at once", {0.3, 0.45}, 0.45 + kRotateSec, 1.0f},
    };
    for (const Bumps& c : cases) {
        SCOPED_TRACE(c.what);
        Walkers w;
        Seventeen& s = w.Add({3.0f, 0.5f, 0.0f}, true);
        w.t.Step();
        s.Rotate();
        EXPECT_FALSE(Mover(s).isMoving);
        EXPECT_TRUE(s.animator->GetBool("rotating"));
        EXPECT_TRUE(s.animator->GetBool("angry"));
        EXPECT_FLOAT_EQ(Mover(s).speed, 4.0f);
        double at = 0.0;
        for (double bump : c.later) {
            w.t.StepSeconds(bump - at);
            at = bump;
            s.Rotate();
        }
        w.t.StepSeconds(c.turnsEndAt - at - 0.05);
        EXPECT_FALSE(Mover(s).isMoving) << "still turning";
        w.t.StepSeconds(0.1);
        EXPECT_TRUE(Mover(s).isMoving);
        EXPECT_FALSE(s.animator->GetBool("rotating"));
        EXPECT_NEAR(FacingZ(s), c.finalFacingZ, 1e-4f);
        EXPECT_FLOAT_EQ(Mover(s).speed, 4.0f) << "doubled once only";
        // It keeps to its row as it walks on.
        w.t.StepSeconds(1.0);
        EXPECT_NEAR(s.gameObject()->position().x, 3.0f, 1e-4f);
    }
}

TEST(Seventeen, ABumpAfterTheTurnsTurnsItAgainWithoutDoublingItsSpeedAgain) {
    Walkers w;
    Seventeen& s = w.Add({0.0f, 0.5f, 0.0f}, false);
    w.t.Step();
    s.Rotate();
    w.t.StepSeconds(kRotateSec + 0.1);
    ASSERT_NEAR(FacingZ(s), 1.0f, 1e-4f);
    s.Rotate();
    w.t.StepSeconds(kRotateSec + 0.1);
    EXPECT_NEAR(FacingZ(s), -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Mover(s).speed, 4.0f);
}

// Two Seventeens walking into each other: whether they meet on one row is a matter of rows, not
// of the last digits of their positions.
TEST(Seventeen, OnlyAnotherSeventeenOnTheSameRowTurnsIt) {
    struct Meeting {
        const char* what;
        float otherX;  // the first walks along x = 0
        bool turns;
    };
    const Meeting meetings[] = {
        {"the same row", 0.0f, true},
        {"the same row, a hair apart", 1e-4f, true},
        {"the next row, close enough for the zones to touch", 0.6f, false},
    };
    for (const Meeting& m : meetings) {
        SCOPED_TRACE(m.what);
        Walkers w;
        Seventeen& a = w.Add({0.0f, 0.5f, -1.5f}, true);
        Seventeen& b = w.Add({m.otherX, 0.5f, 1.5f}, false);
        w.t.StepSeconds(0.5);
        EXPECT_EQ(a.animator->GetBool("angry"), m.turns);
        EXPECT_EQ(b.animator->GetBool("angry"), m.turns);
        w.t.StepSeconds(1.0);
        // Turned about, they walk apart; or they pass each other by.
        EXPECT_EQ(FacingZ(a) < 0.0f, m.turns);
        EXPECT_EQ(a.gameObject()->position().z < b.gameObject()->position().z, m.turns);
    }
}

TEST(Seventeen, ACarInItsWayDoesNotTurnIt) {
    Walkers w;
    Seventeen& s = w.Add({0.0f, 0.5f, -1.0f}, true);
    SceneObject* car = w.t->CreateObject("Car");
    car->SetPosition({0.0f, 0.5f, 0.0f});
    car->AddComponent<BoxCollider>()->size = glm::vec3(0.9f, 1.0f, 1.0f);
    w.t.StepSeconds(0.5);
    EXPECT_FALSE(s.animator->GetBool("rotating"));
    EXPECT_TRUE(Mover(s).isMoving);
}

}  // namespace
}  // namespace grue
