#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Random.h"
#include "support/GameRun.h"
#include "support/SavedGame.h"

namespace grue {
namespace {

// Whatever the player does, a run goes on: within this many seconds of play the Grue hops, dies
// or a menu comes up. Nothing may keep it alive where no input moves it.
constexpr double kLongestStall = 20.0;

// Times the stretches of play without a hop, across runs and restarts.
class StallWatch {
public:
    void Frame(testing::GameRun& run) {
        double now = run.t->clock().time();
        Player* player = PlayerStatus::playStatus == PlayStatus::Playing ? run.player() : nullptr;
        if (!player || player->jumpStartTime != lastHop_ || player != player_) {
            since_ = now;
            player_ = player;
            if (player) lastHop_ = player->jumpStartTime;
        }
        if (now - since_ > longest_) {
            longest_ = now - since_;
            where_ = player ? player->m_transform->position() : glm::vec3(0.0f);
        }
    }
    double longest() const { return longest_; }
    std::string where() const {
        return "at x " + std::to_string(where_.x) + ", y " + std::to_string(where_.y) + ", z " +
               std::to_string(where_.z);
    }

private:
    Player* player_ = nullptr;
    DateTime lastHop_;
    double since_ = 0.0;
    double longest_ = 0.0;
    glm::vec3 where_{0.0f};
};

// A player mashing the screen and the keys: taps, swipes every way, holds of every charge, key
// presses short and long, with pauses between.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

    void Frame(testing::GameRun& run) {
        Input& input = run.t->input();
        if (framesLeft_ > 0 && --framesLeft_ > 0) return;
        if (fingerDown_) {
            input.FingerUp(0, start_ + stroke_);
            fingerDown_ = false;
            framesLeft_ = random_.Range(0, 20);
            return;
        }
        if (keyDown_) {
            input.SetAxis("Vertical", 0.0f);
            input.SetAxis("Horizontal", 0.0f);
            keyDown_ = false;
            framesLeft_ = random_.Range(0, 20);
            return;
        }
        int action = random_.Range(0, 20);
        start_ = run.GamePoint();
        float swipe = static_cast<float>(run.t->screenWidth()) / 4.0f;
        if (action < 16) {
            // Mostly forward, as a player heading on: taps and holds of every charge, and swipes
            // every way, a few of them back.
            glm::vec2 strokes[] = {
                {0.0f, 0.0f}, {-swipe, 0.0f}, {swipe, 0.0f}, {0.0f, swipe}, {0.0f, -swipe}};
            int kind = action < 8 ? 0 : action < 15 ? 1 + action % 3 : 4;
            stroke_ = strokes[kind];
            input.FingerDown(0, start_);
            fingerDown_ = true;
            framesLeft_ = random_.Range(0, 3) != 0 ? 1 : random_.Range(1, 70);
        } else {
            // A key press, shorter than a frame or held a while.
            bool vertical = action < 18;
            input.SetAxis(vertical ? "Vertical" : "Horizontal",
                          vertical || random_.Range(0, 2) == 0 ? 1.0f : -1.0f);
            keyDown_ = true;
            framesLeft_ = random_.Range(1, 30);
        }
    }

private:
    Random random_;
    int framesLeft_ = 0;
    bool fingerDown_ = false;
    bool keyDown_ = false;
    glm::vec2 start_{0.0f};
    glm::vec2 stroke_{0.0f};
};

TEST(NoStall, ARandomPlayerAlwaysHopsDiesOrMeetsAMenu) {
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        testing::GameRun run({.seed = seed});
        testing::SaveReturningPlayer();
        run.Launch();
        ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); })) << seed;
        run.Touch(run.GamePoint());
        RandomPlayer hands(seed);
        StallWatch watch;
        for (int frame = 0; frame < 60 * 90 && PlayerStatus::playStatus == PlayStatus::Playing; ++frame) {
            hands.Frame(run);
            run.t.Step();
            watch.Frame(run);
        }
        EXPECT_LE(watch.longest(), kLongestStall) << "seed " << seed << " " << watch.where();
    }
}

TEST(NoStall, TheBotAlwaysHopsDiesOrMeetsAMenu) {
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        testing::GameRun run({.autoplay = true, .seed = seed});
        testing::SaveReturningPlayer();
        run.Launch();
        StallWatch watch;
        for (int frame = 0; frame < 60 * 100; ++frame) {
            run.t.Step();
            watch.Frame(run);
        }
        EXPECT_LE(watch.longest(), kLongestStall) << "seed " << seed << " " << watch.where();
    }
}

}  // namespace
}  // namespace grue
