/*
 * Follows a Moon along the character's row: it stops when it sees the character, bites after a
 * delay and then goes back to its humming. Each test builds an Approach and steps the clock, in
 * two of them until the MovingObject halts. The sounds, the player's status and the Moon's
 * position are then checked against the delay and clip length held by its observer.
 */
#include <gtest/gtest.h>

#include "content/creatures/CritterObjects.h"
#include "creatures/ObserverMoon.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSource.h"
#include "player/HopWorld.h"
#include "world/MovingObject.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;

// A Moon coming along the character's row from three cells to its right.
struct Approach {
    Approach() : w({Road(), Road(), Road()}) {
        auto tmpl = MakeMoon("Moon", MonsterStyle::Mushroom);
        // Hung under the ObjectHolder of row 0, the row the character stands on. The pointers
        // taken next are borrowed from this instance, which lives in w.
        moon = w.t->Instantiate(*tmpl, {0.0f, 0.5f, -3.0f}, glm::quat(1, 0, 0, 0),
                                w.row(0).Find("ObjectHolder"));
        mover = moon->GetComponent<MovingObject>();
        observer = moon->GetComponentInChildren<ObserverMoon>();
        source = moon->GetComponent<SoundSource>();
    }
    // Steps until the Moon has seen the character; false if it never does.
    bool UntilItStops() {
        // The limit of 120 frames, two seconds at 60 a second, ends the wait if the character is
        // never seen.
        for (int frame = 0; frame < 120 && mover->isMoving; ++frame) w.t.Step();
        return !mover->isMoving;
    }

    HopWorld w;
    SceneObject* moon = nullptr;
    MovingObject* mover = nullptr;
    ObserverMoon* observer = nullptr;
    SoundSource* source = nullptr;
};

TEST(Moon, ItStopsForGoodAndBitesWithTheSoundThenHumsAgain) {
    Approach a;
    a.w.t.Step();
    ASSERT_TRUE(a.mover->isMoving);
    ASSERT_TRUE(a.UntilItStops());
    glm::vec3 stoppedAt = a.moon->position();
    // It stopped out of touching reach: only the bite can kill.
    EXPECT_LT(stoppedAt.z, -1.5f);
    EXPECT_EQ(a.moon->GetComponent<Animator>()->TriggerCount("bite"), 1);
    EXPECT_EQ(a.source->clip(), a.observer->biteSE);
    EXPECT_FALSE(a.source->loop());
    EXPECT_FALSE(a.source->isPlaying()) << "the bite's sound waits for the jaws";
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);

    // Just past the bite delay, when the death and the sound are due together.
    a.w.t.StepSeconds(a.observer->biteSEDelay + 0.05);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    EXPECT_EQ(PlayerStatus::screenShotDatas.back().causeOfDeath, "Accident");
    EXPECT_TRUE(a.source->isPlaying());

    // The bite began up to 0.05 s before this wait, so a full clip length from here is enough to
    // outlast it.
    a.w.t.StepSeconds(a.observer->biteSE->length());
    EXPECT_EQ(a.source->clip(), a.observer->movingSE);
    EXPECT_NE(a.observer->movingSE, nullptr);
    EXPECT_TRUE(a.source->loop());
    EXPECT_TRUE(a.source->isPlaying());

    a.w.t.StepSeconds(3.0);
    EXPECT_EQ(a.moon->position(), stoppedAt);
    EXPECT_FALSE(a.mover->isMoving);
}

TEST(Moon, AGrueThatHopsOffTheRowBeforeTheJawsCloseSurvives) {
    Approach a;
    ASSERT_TRUE(a.UntilItStops());
    // The hop starts after the Moon has stopped but before its bite delay is up, and carries the
    // character from row 0 to row 1.
    a.w.Tap();
    a.w.t.StepSeconds(2.0);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
    EXPECT_EQ(a.w.position().x, 1.0f);
    EXPECT_FALSE(a.mover->isMoving) << "nothing starts it again";
}

TEST(Moon, ItSeesNothingOnceTheRunIsOverAndItsWatchIsAThreatAheadOfIt) {
    Approach a;
    // Set before the first step, so the Moon never gets a frame in which it could see a living
    // character.
    PlayerStatus::playStatus = PlayStatus::Dead;
    a.w.t.StepSeconds(1.0);
    EXPECT_TRUE(a.mover->isMoving);
    auto* threat = a.moon->GetComponent<ThreatZone>();
    ASSERT_NE(threat, nullptr);
    glm::vec3 at = a.moon->position();
    // The Moon travels towards +z, so one unit ahead of it is watched and one unit behind is not.
    EXPECT_TRUE(threat->Covers(at + glm::vec3(0.0f, 0.0f, 1.0f)));
    EXPECT_FALSE(threat->Covers(at - glm::vec3(0.0f, 0.0f, 1.0f)));
    EXPECT_FALSE(threat->Covers(at + glm::vec3(1.0f, 0.0f, 1.0f))) << "the next row";
}

}  // namespace
}  // namespace grue
