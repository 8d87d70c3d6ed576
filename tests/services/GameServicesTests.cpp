/*
 * Checks what the GameServices component does when it starts: it brings up a platform if there is
 * none, signs in, and lets scores, unlocks and screens through after a successful sign-in. The
 * platform is held in a static that outlives one component, so a test either leaves it unset to
 * get the local one or puts a RecordingPlatform there before the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RecordingPlatform.h"
#include "platform/core/Log.h"
#include "platform/services/LocalGameServices.h"
#include "services/GameServices.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using testing::RecordingPlatform;

// The identifiers are set before the step, because the step runs the start, which already unlocks
// the achievement.
GameServices* StartServices(testing::TestEngine& t, const char* achievement = "") {
    auto* services = t->CreateObject("GameServices")->AddComponent<GameServices>();
    services->achievementID = achievement;
    services->leaderboardID = "board";
    t.Step();
    return services;
}

TEST(GameServicesStart, ThePlatformComesUpOnceAndEveryStartSignsIn) {
    LogCapture capture;
    testing::TestEngine t;
    StartServices(t);
    // Holding a reference keeps the first platform alive, so the later comparison cannot match a
    // new object at a reused address.
    std::shared_ptr<GameServicesPlatform> first = GameServices::platform;
    ASSERT_NE(dynamic_cast<LocalGameServices*>(first.get()), nullptr);
    EXPECT_EQ(GameServicesPlatform::Active(), first.get());

    StartServices(t);  // a later scene's
    EXPECT_EQ(GameServices::platform, first);
    auto texts = capture.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Logged in successfully"), 2);
}

TEST(GameServicesStart, ItsReportsAndScreensWaitForTheSignIn) {
    struct Case {
        bool signIn;
        const char* line;
    };
    for (const Case c : {Case{true, "Logged in successfully"}, Case{false, "Login Failed"}}) {
        LogCapture capture;
        testing::TestEngine t;
        auto fake = std::make_shared<RecordingPlatform>();
        fake->signInSucceeds = c.signIn;
        GameServices::platform = fake;
        GameServices* services = StartServices(t, "Original");
        EXPECT_TRUE(capture.Contains(c.line));
        EXPECT_EQ(fake->signInRequests, 1);

        services->ShowLeaderboard();
        services->ShowAchievements();
        services->AddScoreToLeaderboard(77);
        // The same three calls are made in both cases; after a refused sign-in none of them may
        // reach the platform.
        int shown = c.signIn ? 1 : 0;
        EXPECT_EQ(fake->leaderboardScreens, shown) << c.line;
        EXPECT_EQ(fake->achievementScreens, shown) << c.line;
        using Reports = std::vector<std::pair<std::string, std::int64_t>>;
        Reports expected = c.signIn ? Reports{{"board", 77}} : Reports{};
        EXPECT_EQ(fake->reportedScores, expected) << c.line;
        // The start's own unlock, right after the sign-in.
        EXPECT_EQ(fake->unlocked,
                  c.signIn ? std::vector<std::string>{"Original"} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace grue
