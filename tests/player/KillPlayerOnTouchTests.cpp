/*
 * Checks when a touch ends the run, by reading back the play status and the logged death lines.
 * The first two tests call the collision handler and the kill method directly in a world without a
 * body, so they need no real contact. The last one uses a real body and drives a car through it
 * frame by frame. The play status is global, and building a HopWorld sets it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/physics/Collision.h"
#include "player/HopWorld.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;

// Counts only lines that begin with the prefix: rfind with position 0 cannot match any later in
// the text.
int DeathLines(const LogCapture& capture) {
    auto texts = capture.texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [](const std::string& t) { return t.rfind("Die for ", 0) == 0; }));
}

TEST(KillPlayerOnTouch, EnemiesAndWaterKillOnContactWhilePlaying) {
    struct Case {
        const char* tag;
        CauseOfDeath cause;
        PlayStatus status;
        bool touchesCharacter;
        bool dies;
    };
    // The whole tag decides: Water kills but Waterfall does not. The last three rows keep a deadly
    // tag and change one other condition each: the object touched, or a run that is not being
    // played.
    const Case cases[] = {
        {"Enemy", CauseOfDeath::Flattened, PlayStatus::Playing, true, true},
        {"TruckEnemy", CauseOfDeath::Accident, PlayStatus::Playing, true, true},
        {"Water", CauseOfDeath::Drowned, PlayStatus::Playing, true, true},
        {"Waterfall", CauseOfDeath::Drowned, PlayStatus::Playing, true, false},
        {"Obstacle", CauseOfDeath::Bombed, PlayStatus::Playing, true, false},
        {"Enemy", CauseOfDeath::Bombed, PlayStatus::Playing, false, false},
        {"Enemy", CauseOfDeath::Bombed, PlayStatus::Home, true, false},
        {"Enemy", CauseOfDeath::Bombed, PlayStatus::Dead, true, false},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        HopWorld w({Road(), Road()}, {.withBody = false});
        SceneObject* hazard = w.t->CreateObject("Hazard");
        hazard->tag = c.tag;
        auto* killer = hazard->AddComponent<KillPlayerOnTouch>();
        killer->causeOfDeath = c.cause;
        // Has to follow the HopWorld, whose constructor sets the status to Playing.
        PlayerStatus::playStatus = c.status;
        Collision touch;
        touch.gameObject = c.touchesCharacter ? &w.model() : &w.row(1);
        killer->OnCollisionEnter(touch);
        EXPECT_EQ(PlayerStatus::playStatus, c.dies ? PlayStatus::Dead : c.status) << c.tag;
        EXPECT_EQ(DeathLines(capture), c.dies ? 1 : 0) << c.tag;
        EXPECT_EQ(capture.Contains("Die for " + std::string(ToString(c.cause))), c.dies) << c.tag;
    }
}

TEST(KillPlayerOnTouch, ACreatureStrikesOnlyWhenItsZoneSawTheCharacter) {
    LogCapture capture;
    HopWorld w({Road(), Road()}, {.withBody = false});
    auto* killer = w.t->CreateObject("Creature")->AddComponent<KillPlayerOnTouch>();
    killer->causeOfDeath = CauseOfDeath::Accident;
    killer->player = &w.player();
    killer->KillPlayer();
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
    // Knowing the player was not enough above; this flag lets the strike through.
    killer->playerInRange = true;
    killer->KillPlayer();
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    killer->KillPlayer();  // the run has already ended
    EXPECT_EQ(DeathLines(capture), 1);
}

// Counts the frames of contact its object is in.
class ContactCounter : public Cloneable<ContactCounter> {
public:
    int stays = 0;
    void OnCollisionStay(const Collision&) override { ++stays; }
};

// A car that flattens the character drives on through it instead of shoving the body along.
TEST(KillPlayerOnTouch, AFlatteningCarPassesThroughTheBody) {
    HopWorld w({Road(), Road()});
    ASSERT_TRUE(w.WaitUntilStanding());
    SceneObject* car = w.t->CreateObject("Car");
    car->tag = "Enemy";
    car->localPosition = glm::vec3(0.0f, 0.5f, -3.0f);
    car->AddComponent<BoxCollider>()->size = glm::vec3(0.9f, 1.0f, 2.0f);
    auto* body = car->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    car->AddComponent<KillPlayerOnTouch>()->causeOfDeath = CauseOfDeath::Flattened;
    auto* contacts = car->AddComponent<ContactCounter>();
    // The car's centre moves from z = -3 to 3 in steps of 0.1, so its rear ends at z = 2, beyond
    // the character's cell at z = 0.
    for (int i = 0; i < 60; ++i) {
        car->Translate(glm::vec3(0.0f, 0.0f, 0.1f));
        w.t.Step();
    }
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    // A body being shoved along would stay in contact frame after frame and raise this count.
    EXPECT_EQ(contacts->stays, 0);
}

}  // namespace
}  // namespace grue
