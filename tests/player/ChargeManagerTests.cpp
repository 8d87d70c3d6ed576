/*
 * Checks how touches turn into hop directions and charge levels. The tests feed one finger into
 * the engine's input, step frames and read the fields the charge manager leaves for the hop: a
 * vertical and a horizontal direction, and a level. No hop runs here to use them up, so they stay
 * set until a test resets them. The same holding time also drives the crouch, the two particle
 * effects and the hum, which end with the touch while the level stays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "player/ChargeManager.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// 540 is half of a screen 1080 pixels wide, which leaves room for the strokes of up to 300 pixels
// used below.
constexpr glm::vec2 kCentre{540.0f, 600.0f};

// A charge manager on the play screen with its two effects and a character that never moves:
// only its ground flag and crouch matter here.
class ChargeInput : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerStatus::playStatus = PlayStatus::Playing;
        playerObject->AddComponent<Animator>();
        player = playerObject->AddComponent<Player>();
        player->animator = playerObject->GetComponent<Animator>();
        player->onGroud = true;

        SceneObject* managerObject = t->CreateObject("ChargeManager");
        charge = managerObject->AddComponent<ChargeManager>();
        hum = managerObject->AddComponent<SoundSource>();
        // The clip holds a quarter of a second of sound, while the longest hold goes on for half a
        // second after level 1 is reached. Without the loop the hum would have ended by then.
        hum->SetLoop(true);
        charge->audioSource = hum;
        charge->chargeAudio =
            AudioClip::FromSamples("hum", std::vector<float>(AudioClip::kFrequency / 4, 0.1f));
        charge->touchMoveDisDominator = 20;
        // The three times split a hold into stages: the crouch from 0.1 s, level 1 from 0.3 s and
        // level 2 from 0.6 s. The holding times in the tests lie clearly between them.
        charge->chargePrepareTime = 0.1f;
        charge->normalChargeRequiredTime = 0.3f;
        charge->superChargeRequiredTime = 0.6f;
        charge->player = player;
        normal = t->CreateObject("NormalCharge")->AddComponent<ParticleSystem>();
        SceneObject* super = t->CreateObject("SuperCharge");
        superRoot = super->AddComponent<ParticleSystem>();
        superSpark = t->CreateObject("Spark", super)->AddComponent<ParticleSystem>();
        charge->normalChargeEffect = normal;
        charge->superChargeEffect = superRoot;
        // Comes last so that the manager starts with its fields filled in; the threshold test
        // relies on the swipe distance being worked out by then.
        t.Step();
    }

    // Finger down, held still for `seconds`, then lifted at `end`.
    void Press(glm::vec2 start, glm::vec2 end, double seconds) {
        Hold(start, seconds);
        Release(end);
    }
    void Hold(glm::vec2 start, double seconds) {
        t->input().FingerDown(0, start);
        // The touch begins in a frame of its own, and the holding time is counted from there.
        t.Step();
        t.StepSeconds(seconds);
    }
    void Release(glm::vec2 end) {
        t->input().FingerUp(0, end);
        t.Step();
    }
    bool Crouching() const { return playerObject->GetComponent<Animator>()->GetBool("charge"); }

    testing::TestEngine t;
    // The character lives outside the scene: its hop logic stays out of these tests.
    std::shared_ptr<SceneObject> playerObject = SceneObject::Create("Player");
    Player* player = nullptr;
    ChargeManager* charge = nullptr;
    SoundSource* hum = nullptr;
    ParticleSystem* normal = nullptr;
    ParticleSystem* superRoot = nullptr;
    ParticleSystem* superSpark = nullptr;
};

TEST_F(ChargeInput, ThresholdComesFromTheScreenWidth) {
    EXPECT_EQ(charge->touchMoveDis, 54.0f);  // 1080 / 20
    t->SetScreenSize(1000, 2000);
    charge->UpdateTouchMoveDis();
    EXPECT_EQ(charge->touchMoveDis, 50.0f);
    t->SetScreenSize(1079, 2000);
    charge->UpdateTouchMoveDis();
    // 1079 / 20 is 53.95 and is cut to 53, not rounded to 54.
    EXPECT_EQ(charge->touchMoveDis, 53.0f);  // whole pixels
}

TEST_F(ChargeInput, StrokesBecomeDirections) {
    struct Case {
        glm::vec2 delta;
        int vertical;
        int horizontal;
    };
    const Case cases[] = {
        {{10, 0}, 1, 0},      // shorter than 54 pixels: a tap hops forward
        {{0, -53}, 1, 0},     // still a tap, even pointing back
        {{54, 0}, 0, 1},      // exactly the threshold is a swipe
        {{-200, 30}, 0, -1},  // mostly left
        {{0, 300}, 1, 0},     // up
        {{20, -300}, -1, 0},  // down hops back
        {{100, 100}, 1, 0},   // a perfect diagonal counts as vertical
        {{100, -100}, -1, 0},
    };
    for (const Case& c : cases) {
        // A stroke sets one of the two directions and leaves the other alone, so without the reset
        // a value from the case before would be read as this one's.
        charge->touchDirVertical = 0;
        charge->touchDirHorizontal = 0;
        Press(kCentre, kCentre + c.delta, 0.05);
        EXPECT_EQ(charge->touchDirVertical, c.vertical) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(charge->touchDirHorizontal, c.horizontal) << c.delta.x << "," << c.delta.y;
    }
}

TEST_F(ChargeInput, AStrokeSetsOneDirectionAndLeavesTheOtherPending) {
    Press(kCentre, kCentre + glm::vec2(200, 0), 0.05);
    Press(kCentre, kCentre, 0.05);
    // Still set by the swipe: the tap after it writes the vertical direction and does not clear
    // this one.
    EXPECT_EQ(charge->touchDirHorizontal, 1);
    EXPECT_EQ(charge->touchDirVertical, 1);
}

TEST_F(ChargeInput, HoldingLongerReachesHigherChargeLevels) {
    struct Case {
        double held;
        int level;
        bool crouchedWhileHeld;
        bool normalPlays;
        bool superPlays;
        bool humming;
    };
    const Case cases[] = {
        {0.05, 0, false, false, false, false},
        {0.2, 0, true, false, false, false},
        {0.45, 1, true, true, false, true},
        {0.8, 2, true, false, true, true},  // the hum of level 1 goes on
    };
    for (const Case& c : cases) {
        // The level outlasts the release, as checked below, so it has to be cleared by hand before
        // the next, longer hold.
        charge->chargeLevel = 0;
        Hold(kCentre, c.held);
        EXPECT_EQ(charge->chargeLevel, c.level) << c.held;
        EXPECT_EQ(Crouching(), c.crouchedWhileHeld) << c.held;
        // Reaching level 2 swaps the effects: the normal one stops as the super one starts, so the
        // two are not seen playing together.
        EXPECT_EQ(normal->isPlaying(), c.normalPlays) << c.held;
        EXPECT_EQ(superRoot->isPlaying(), c.superPlays) << c.held;
        EXPECT_EQ(hum->isPlaying(), c.humming) << c.held;
        Release(kCentre);
        // The level waits for the hop; the crouch and the glow end with the touch.
        EXPECT_EQ(charge->chargeLevel, c.level) << c.held;
        EXPECT_FALSE(Crouching());
        EXPECT_FALSE(normal->isPlaying() || superRoot->isPlaying() || hum->isPlaying());
        EXPECT_FALSE(charge->charging);
    }
}

TEST_F(ChargeInput, LevelIsReachedTheFrameAfterItsTime) {
    t->input().FingerDown(0, kCentre);
    t.Step();
    // 18 frames at 60 per second are exactly 0.3 s, the time set for level 1.
    t.Step(18);  // 0.3 s held: measured now, acted on next frame
    EXPECT_EQ(charge->chargeLevel, 0);
    t.Step();
    EXPECT_EQ(charge->chargeLevel, 1);
}

TEST_F(ChargeInput, StoppingTheSuperChargeStopsEveryPartOfIt) {
    // Started separately, so the test does not depend on whether playing the root also plays its
    // child; the stop, called on the manager, must reach both.
    superSpark->Play();
    superRoot->Play();
    charge->StopChargeEffect();
    EXPECT_TRUE(superSpark->isStopped());
    EXPECT_TRUE(superRoot->isStopped());
}

TEST_F(ChargeInput, InMidAirOnlyADeliberatePressCounts) {
    player->onGroud = false;
    // 0.05 s is below the 0.1 s of preparation and is dropped in the air, though the same tap on
    // the ground would hop forward. The 0.2 s swipe after it is long enough to count.
    Press(kCentre, kCentre, 0.05);
    EXPECT_EQ(charge->touchDirVertical, 0);
    Press(kCentre, kCentre + glm::vec2(-300, 0), 0.2);
    EXPECT_EQ(charge->touchDirHorizontal, -1);
}

TEST_F(ChargeInput, PausingForfeitsTheCharge) {
    Hold(kCentre, 0.8);
    ASSERT_EQ(charge->chargeLevel, 2);
    t->SendApplicationPause(true);
    EXPECT_EQ(charge->chargeLevel, 0);
    EXPECT_FALSE(Crouching());
    // The glow stops emitting; sparks already in the air finish their lives.
    EXPECT_FALSE(superRoot->isPlaying());
    t->SendApplicationPause(false);
    // The finger is still down and this is longer than the 0.3 s for level 1, so the level would
    // rise again if the same touch could go on charging after the pause.
    t.StepSeconds(0.5);
    Release(kCentre);
    EXPECT_EQ(charge->chargeLevel, 0);
    EXPECT_EQ(charge->touchDirVertical, 1);  // the release still hops, uncharged
}

TEST_F(ChargeInput, TouchesAreIgnoredWhileNotPlayable) {
    // Played beforehand to show that a manager which may not act also ends an effect already
    // running, and does not merely ignore the finger.
    normal->Play();
    PlayerStatus::playable = false;
    Press(kCentre, kCentre, 0.8);
    EXPECT_TRUE(normal->isStopped());
    EXPECT_EQ(charge->chargeLevel, 0);
    EXPECT_EQ(charge->touchDirVertical, 0);
}

TEST_F(ChargeInput, NothingOutsideAPlay) {
    PlayerStatus::playStatus = PlayStatus::Home;
    // Long enough for level 2 during a play, so the zeros below come from the status and not from
    // a short press.
    Press(kCentre, kCentre, 0.8);
    EXPECT_EQ(charge->chargeLevel, 0);
    EXPECT_EQ(charge->touchDirVertical, 0);
}

}  // namespace
}  // namespace grue
