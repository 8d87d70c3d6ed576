#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "player/HopWorld.h"
#include "support/GameRun.h"
#include "support/SavedGame.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::LogSpec;
using testing::River;
using testing::Road;

// Played with the finger only: two taps to the river, a ride on a log, a tap off it, and a tap
// onto the next river's log.
TEST(PlayerScenario, TapsAcrossARiverOnALog) {
    LogCapture capture;
    HopWorld w({Road(), Road(), River(true, {LogSpec{-1.0f, 5.0f, 1.0f}}), Road(),
                River(false, {LogSpec{0.0f, 7.0f, 0.5f}}), Road()});
    ASSERT_TRUE(w.WaitUntilStanding());
    w.Tap();
    ASSERT_TRUE(w.WaitUntilStanding());
    w.Tap();
    ASSERT_TRUE(w.WaitUntilStanding());
    ASSERT_TRUE(w.player().onLog);
    EXPECT_EQ(PlayerStatus::currentScore, 2);

    w.t.StepSeconds(1.0);
    float riddenZ = w.position().z;
    EXPECT_GT(riddenZ, 0.9f);  // carried toward +z
    w.Tap();
    ASSERT_TRUE(w.WaitUntilStanding());
    EXPECT_FALSE(w.player().onLog);
    EXPECT_NEAR(w.position().x, 3.0f, 1e-5f);
    // Off the log the character lands on the whole cell nearest to where it took off.
    EXPECT_NEAR(w.position().z, std::nearbyint(riddenZ), 1e-5f);
    EXPECT_EQ(PlayerStatus::currentScore, 3);

    // The first ride left the character's root off the grid, so on the next log its place in
    // the log's frame is fractional, and stays so: only the row is rounded.
    w.Tap();
    ASSERT_TRUE(w.WaitUntilStanding());
    ASSERT_TRUE(w.player().onLog);
    float onLogZ = w.model().localPosition.z;
    ASSERT_GT(std::abs(onLogZ - std::nearbyint(onLogZ)), 0.01f);
    EXPECT_EQ(w.player().currentPosition.z, onLogZ);
    EXPECT_EQ(w.player().currentPosition.x, std::nearbyint(w.model().localPosition.x));
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
    EXPECT_FALSE(capture.Contains("Die for Drowned"));
}

// In the play scene as shipped, a tap's hop starts in the frame the finger lifts, and a key's in
// the frame after its press, even one shorter than a frame; either starts a run from home.
TEST(PlayerScenario, TouchesAndKeysHopInTheFrameTheyEnd) {
    struct Case {
        const char* what;
        bool key;
    };
    for (const Case& c : {Case{"tap", false}, Case{"key", true}}) {
        testing::GameRun run({});
        testing::SaveReturningPlayer();
        run.Launch();
        ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); })) << c.what;
        Input& input = run.t->input();
        // Pressed and let go between two frames.
        auto press = [&] {
            if (c.key) {
                input.SetAxis("Vertical", 1.0f);
                input.SetAxis("Vertical", 0.0f);
            } else {
                input.FingerDown(0, run.GamePoint());
                run.t.Step();
                input.FingerUp(0, run.GamePoint());
            }
            run.t.Step();
        };
        press();
        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing) << c.what;
        ASSERT_TRUE(run.StepUntil([&] { return run.Standing() && run.player()->nextDir == glm::vec3(0.0f); }))
            << c.what;
        run.t.Step(30);
        float x = run.player()->m_transform->position().x;
        for (int hop = 1; hop <= 3; ++hop) {
            press();
            EXPECT_EQ(run.player()->nextDir, glm::vec3(1.0f, 0.0f, 0.0f)) << c.what << " hop " << hop;
            ASSERT_TRUE(run.StepUntil([&] { return run.Standing(); }, 2.0)) << c.what;
            run.t.Step(5);
        }
        EXPECT_NEAR(run.player()->m_transform->position().x, x + 3.0f, 1e-4f) << c.what;
    }
}

}  // namespace
}  // namespace grue
