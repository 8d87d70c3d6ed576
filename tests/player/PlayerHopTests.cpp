/*
 * Follows hops from the request to the landing in a small hand-built world. A test asks for a hop
 * with a tap, with keyboard axes or by writing the pending direction and charge level straight
 * into the ChargeManager. It then steps the engine and checks the cell reached, the score, the
 * animator triggers and the profile's counters. Tests with a body let the character settle before
 * asking for anything; those without one set the state they need by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "player/HopWorld.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::HopWorldOptions;
using testing::Road;
using testing::RowSpec;

// Rows x = 0 to count - 1, with no obstacle in any lane.
std::vector<RowSpec> Roads(int count) {
    return std::vector<RowSpec>(count, Road());
}

TEST(PlayerHop, ATapHopsOneRowForwardAndScoresTheTargetRow) {
    HopWorld w(Roads(3));
    PlayerStatus::scoreOffset = 3;
    ASSERT_TRUE(w.WaitUntilStanding());
    w.Tap();
    EXPECT_EQ(PlayerStatus::currentScore, 4);  // row 1 - initialPosX 0 + offset 3, set as the hop starts
    ASSERT_TRUE(w.WaitUntilStanding());
    EXPECT_NEAR(w.position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(w.position().z, 0.0f, 1e-5f);
    EXPECT_EQ(w.triggers("hop"), 1);
    EXPECT_FALSE(w.player().superJumpOnly);
    EXPECT_NEAR(w.model().forward().x, 1.0f, 1e-4f);
    // Standing on the cell does not mean the land trigger has fired: an uncharged hop holds it
    // back for 0.2 s, which 20 frames at 60 a second outlast.
    w.t.Step(20);
    EXPECT_GT(w.triggers("land"), 0);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
}

TEST(PlayerHop, PendingDirectionsWaitForTheLandingVerticalFirst) {
    HopWorld w(Roads(3));
    ASSERT_TRUE(w.WaitUntilStanding());
    w.charge().touchDirHorizontal = 1;
    w.charge().touchDirVertical = 1;
    w.t.Step();
    EXPECT_EQ(w.player().nextDir, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(w.charge().touchDirHorizontal, 1);
    w.t.Step(5);  // in the air: a deliberate swipe back is kept for the landing
    // Standing requires both pending directions to be zero, so the single wait below spans all
    // three hops.
    w.charge().touchDirVertical = -1;
    ASSERT_TRUE(w.WaitUntilStanding());
    // Forward, then the swipe right (toward -z), then back, each from the cell the last one reached.
    EXPECT_NEAR(w.position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(w.position().z, -1.0f, 1e-5f);
    EXPECT_EQ(w.triggers("hop"), 3);
}

TEST(PlayerHop, KeyboardAxesHopUnchargedAndTakePrecedenceOverTouches) {
    struct Case {
        float vertical;
        float horizontal;
        int pendingVertical;
        glm::vec3 cell;
        int pendingVerticalAfter;
    };
    const Case cases[] = {
        {1, 0, 0, {2, 0, 0}, 0},  {-1, 0, 0, {0, 0, 0}, 0},
        {0, -1, 0, {1, 0, 1}, 0},                             // left on the keyboard is +z
        {0, 1, 0, {1, 0, -1}, 0}, {1, 0, -1, {2, 0, 0}, -1},  // the touch stays pending behind the key
        {0, 1, 1, {2, 0, 0}, 0},                              // a pending forward touch beats a sideways key
    };
    for (const Case& c : cases) {
        // Starting on row 1 leaves row 0 for the backward hop to land on.
        HopWorld w(Roads(4), {.startX = 1.0f});
        ASSERT_TRUE(w.WaitUntilStanding());
        w.charge().chargeLevel = 0;
        w.charge().touchDirVertical = c.pendingVertical;
        w.t->input().SetAxis("Vertical", c.vertical);
        w.t->input().SetAxis("Horizontal", c.horizontal);
        w.t.Step();
        // The key is released after one frame so that it cannot start a second hop.
        w.t->input().SetAxis("Vertical", 0.0f);
        w.t->input().SetAxis("Horizontal", 0.0f);
        int pendingAfter = w.charge().touchDirVertical;
        // A leftover touch would hop again on landing. In the case with key 1 and touch -1, the
        // character would go on from row 2 back to row 1 and miss the expected cell, so the value
        // is read first and then cleared.
        w.charge().touchDirVertical = 0;
        ASSERT_TRUE(w.WaitUntilStanding());
        // Multiplying by (1, 0, 1) drops the height, which is not part of the cell.
        EXPECT_NEAR(glm::distance(w.position() * glm::vec3(1, 0, 1), c.cell), 0.0f, 1e-5f)
            << c.vertical << " " << c.horizontal << " " << c.pendingVertical;
        EXPECT_EQ(pendingAfter, c.pendingVerticalAfter);
    }
}

TEST(PlayerHop, ChargedHopsGoFartherButNeverPastAnObstacle) {
    struct Case {
        const char* what;
        int level;
        int vertical;
        int horizontal;
        std::vector<RowSpec> rows;
        glm::vec3 cell;
        int score;
    };
    // Levels 0, 1 and 2 reach 1, 2 and 4 cells. An obstacle number is a z lane, and the hop stops
    // on the last free cell before it: level 1 to the right from z = 0 aims for -2, finds the
    // obstacle there and lands on -1. Sideways hops and hops in place leave the score at 0.
    const Case cases[] = {
        {"level 0", 0, 1, 0, Roads(6), {1, 0, 0}, 1},
        {"level 1", 1, 1, 0, Roads(6), {2, 0, 0}, 2},
        {"level 2", 2, 1, 0, Roads(6), {4, 0, 0}, 4},
        {"level 2, obstacle two rows ahead",
         2,
         1,
         0,
         {Road(), Road(), Road({0}), Road(), Road()},
         {1, 0, 0},
         1},
        {"obstacle in the next row's lane", 0, 1, 0, {Road(), Road({0}), Road()}, {0, 0, 0}, 0},
        {"obstacle in another lane", 0, 1, 0, {Road(), Road({3, -1}), Road()}, {1, 0, 0}, 1},
        {"level 1 right, obstacle two cells over", 1, 0, 1, {Road({-2}), Road()}, {0, 0, -1}, 0},
        {"level 2 left", 2, 0, -1, {Road({-1}), Road()}, {0, 0, 4}, 0},
    };
    for (const Case& c : cases) {
        HopWorld w(c.rows);
        ASSERT_TRUE(w.WaitUntilStanding());
        w.charge().chargeLevel = c.level;
        w.charge().touchDirVertical = c.vertical;
        w.charge().touchDirHorizontal = c.horizontal;
        w.t.Step();
        EXPECT_EQ(w.charge().chargeLevel, 0) << c.what;  // the hop consumed it
        w.t.Step(10);  // a hop in place has nowhere to glide: let it leave the ground first
        ASSERT_TRUE(w.WaitUntilStanding()) << c.what;
        EXPECT_NEAR(glm::distance(w.position() * glm::vec3(1, 0, 1), c.cell), 0.0f, 1e-5f) << c.what;
        EXPECT_EQ(PlayerStatus::currentScore, c.score) << c.what;
        // Even a hop in place turns toward the way it was asked to go.
        glm::vec3 facing = c.vertical ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, -c.horizontal);
        EXPECT_NEAR(glm::distance(w.model().forward(), facing), 0.0f, 1e-3f) << c.what;
        const char* trigger = c.level == 2 ? "superhop" : c.level == 1 ? "highhop" : "hop";
        EXPECT_EQ(w.triggers(trigger), 1) << c.what;
        // Both charged levels add one to the same counter, although they fire different triggers.
        EXPECT_EQ(PlayerProfile::Instance->SuperJumpCount(), c.level > 0 ? 1 : 0) << c.what;
        EXPECT_EQ(w.player().superJumpOnly, c.level > 0) << c.what;
    }
}

// Without a body the hop in place lands at once, so only the cool-down holds the landing back.
TEST(PlayerHop, TheLandingWaitsLongerAfterACharge) {
    for (int level : {0, 1, 2}) {
        // The obstacle in lane 0 of row 1 turns the forward hop into a hop in place.
        HopWorld w({Road(), Road({0})}, {.withBody = false});
        w.player().onGroud = true;
        w.t.Step();
        w.charge().chargeLevel = level;
        w.charge().touchDirVertical = 1;
        w.t.Step();
        // Landings may already have been counted before the hop, so the checks compare with this
        // number instead of zero.
        int landsBefore = w.triggers("land");
        // Gives 0.2, 0.3 and 0.4 s for levels 0, 1 and 2. The checks fall 0.03 s before that
        // moment and 0.02 s after it.
        double coolDown = 0.2 * (1.0 + 0.5 * level);
        w.t.StepSeconds(coolDown - 0.03);
        EXPECT_EQ(w.triggers("land"), landsBefore) << level;
        // The player keeps its own copy of the level until the landing, while the ChargeManager's
        // is cleared as the hop starts.
        EXPECT_EQ(w.player().chargeLevel, static_cast<float>(level));
        w.t.StepSeconds(0.05);
        EXPECT_GT(w.triggers("land"), landsBefore) << level;
        EXPECT_EQ(w.player().chargeLevel, 0.0f);
    }
}

TEST(PlayerHop, AHopBackOffTheStripFallsToDeath) {
    LogCapture capture;
    HopWorld w(Roads(3));
    ASSERT_TRUE(w.WaitUntilStanding());
    w.charge().touchDirVertical = -1;
    w.t.Step();
    EXPECT_FALSE(PlayerStatus::playable);  // touches stop at once
    w.t.StepSeconds(0.5);
    // Leaving the strip is not itself the death; the run ends only further into the fall.
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
    w.t.StepSeconds(1.5);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    EXPECT_TRUE(capture.Contains("Die for FallenDown"));
    EXPECT_LE(w.position().y, -5.0f);
}

TEST(PlayerHop, AChargedHopOverARiverCountsOnLanding) {
    HopWorld w({Road(), testing::River(true, {}), Road(), Road()});
    ASSERT_TRUE(w.WaitUntilStanding());
    w.charge().chargeLevel = 1;
    w.charge().touchDirVertical = 1;
    w.t.Step();
    // Level 1 carries the character from row 0 to row 2, over the river on row 1. The flag goes up
    // at take-off, but the profile counts the jump only on landing.
    EXPECT_TRUE(w.player().isJumpingOverRiver);
    EXPECT_EQ(PlayerProfile::Instance->JumpOverRiverCount(), 0);
    ASSERT_TRUE(w.WaitUntilStanding());
    EXPECT_NEAR(w.position().x, 2.0f, 1e-5f);
    EXPECT_EQ(PlayerProfile::Instance->JumpOverRiverCount(), 1);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
}

// The four small Grues wear their charge glows where their own set-up puts them.
TEST(PlayerHop, TheSmallGruesCarryTheirChargeGlowsLow) {
    struct Case {
        PlayerSkin skin;
        float height;
    };
    for (Case c :
         {Case{PlayerSkin::gu0001, 0.0f}, Case{PlayerSkin::gu020, 0.2f}, Case{PlayerSkin::gu057, 0.2f},
          Case{PlayerSkin::gu058, 0.2f}, Case{PlayerSkin::gu059, 0.2f}}) {
        HopWorld w(Roads(2), {.withBody = false, .skin = c.skin});
        for (const auto& effect : {w.charge().normalChargeEffect, w.charge().superChargeEffect}) {
            // A missing glow ends the test here, before the next line dereferences it.
            ASSERT_TRUE(effect) << ToString(c.skin);
            EXPECT_FLOAT_EQ(effect->gameObject()->localPosition.y, c.height) << ToString(c.skin);
        }
    }
}

TEST(PlayerHop, DieEndsThePlayUnlessInvincible) {
    LogCapture capture;
    HopWorld w(Roads(2), {.withBody = false});
    // Switched on so that the test can see whether a death clears it.
    PlayerStatus::bonusMode = true;
    PlayerStatus::invincible = true;
    w.player().Die(CauseOfDeath::Bombed);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
    EXPECT_TRUE(PlayerStatus::bonusMode);
    PlayerStatus::invincible = false;
    w.player().Die(CauseOfDeath::Bombed);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    EXPECT_FALSE(PlayerStatus::bonusMode);
    auto texts = capture.texts();
    // One line for two calls: the death refused while invincible logs nothing.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Die for Bombed"), 1);
}

}  // namespace
}  // namespace grue
