/*
 * Lets the bot component play a whole course through the touch input and checks that it reaches
 * the last row alive, for three seeds.
 */
#include <gtest/gtest.h>

#include "player/AutoPlayer.h"
#include "player/HopWorld.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::LogSpec;
using testing::River;
using testing::Road;
using testing::RowSpec;
using testing::Traffic;

// Traffic both ways, a wall with one gap, and two rivers flowing opposite ways.
std::vector<RowSpec> Course() {
    std::vector<int> wallWithGap;
    for (int cell = -10; cell <= 10; ++cell) {
        // Cell 3 stays open, so hopping straight ahead is not enough: the bot has to move sideways
        // to get past the wall.
        if (cell != 3) wallWithGap.push_back(cell);
    }
    return {
        Road(),
        Road(),
        Traffic(true, {LogSpec{-6.0f, 2.0f, 4.0f}}, 1.8f),
        Traffic(false, {LogSpec{5.0f, 3.0f, 3.0f}}, 2.2f),
        Road(),
        Road(wallWithGap),
        Road(),
        River(true, {LogSpec{-2.0f, 3.0f, 1.5f}}, 2.5f),
        River(false, {LogSpec{4.0f, 4.0f, 1.2f}}, 3.0f),
        Road(),
        Road(),
    };
}

TEST(AutoPlayer, CrossesTrafficObstaclesAndRiversThroughTheTouchScreen) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        HopWorld w(Course(), {.seed = seed});
        w.t->CreateObject("Bot")->AddComponent<AutoPlayer>();
        // Allows at most 3600 frames. The course has eleven rows, the last at x = 10, so 9.5 means
        // the final hop is nearly done; WaitUntilStanding lets it land before the exact check.
        for (int i = 0; i < 60 * 60 && w.position().x < 9.5f; ++i) {
            if (PlayerStatus::playStatus != PlayStatus::Playing) break;
            w.t.Step();
        }
        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing) << seed;
        ASSERT_TRUE(w.WaitUntilStanding()) << seed;
        EXPECT_NEAR(w.position().x, 10.0f, 1e-3f) << seed;
    }
}

}  // namespace
}  // namespace grue
