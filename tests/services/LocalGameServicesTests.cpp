/*
 * Covers the game services that need no network: scores and achievements kept as JSON text in the
 * engine's store, one record per board or achievement. The tests call the services directly and
 * read results through the small helpers below, or look into the store where the written form
 * matters. Two rules run through them: progress is not lost to a worse report, and a record that
 * cannot be parsed is set aside under a second key before it is replaced.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/services/GameServicesScreens.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/SqliteStore.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

constexpr const char* kBoard = "OrmolinDistanceRanking";
// The store key written out in full, so that a changed prefix, which would orphan saved boards,
// fails here.
constexpr const char* kBoardKey = "LEADERBOARD.OrmolinDistanceRanking";

// Starts with -1 so that a callback that did not run can be told from an empty board. The callback
// writes to a local, so this relies on LoadScores answering before it returns.
std::vector<std::int64_t> Scores(LocalGameServices& services, const char* board = kBoard) {
    std::vector<std::int64_t> scores{-1};
    services.LoadScores(board, [&](std::vector<LeaderboardScore> s) {
        scores.clear();
        for (const LeaderboardScore& entry : s) scores.push_back(entry.score);
    });
    return scores;
}

// Returns a default state when the id is not listed, so comparing a whole state, id included, also
// proves that the record exists.
AchievementState Achievement(LocalGameServices& services, const std::string& id) {
    AchievementState found;
    services.LoadAchievements([&](std::vector<AchievementState> all) {
        for (const auto& a : all) {
            if (a.id == id) found = a;
        }
    });
    return found;
}

struct LocalServices : ::testing::Test {
    // Declared first, so the engine is up before the services and goes down after them.
    testing::TestEngine t;
    LocalGameServices services;
};

TEST_F(LocalServices, TheLocalPlayerIsSignedInOnRequest) {
    EXPECT_FALSE(services.IsAuthenticated());
    bool answer = false;
    services.Authenticate([&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer);
    EXPECT_TRUE(services.IsAuthenticated());
}

TEST_F(LocalServices, ScoresAreKeptBestFirstAndEachBoardApart) {
    t.Step();  // the clock's first day
    // Equal scores are both kept, and 0 is a score like the others.
    for (std::int64_t score : {12, 40, 7, 40, 0}) services.ReportScore(kBoard, score, nullptr);
    services.ReportScore("OrmolinDeathRanking", 3, nullptr);
    EXPECT_EQ(Scores(services), (std::vector<std::int64_t>{40, 40, 12, 7, 0}));
    EXPECT_EQ(Scores(services, "OrmolinDeathRanking"), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(t.store().GetString("LEADERBOARD.OrmolinDeathRanking"), R"([{"date":"2026/01/01","score":3}])")
        << "each run with the day it was played";
    // Starts as true, so the false expected below has to come from the callback.
    bool answer = true;
    services.ReportScore("", 5, [&](bool ok) { answer = ok; });  // a board without an identifier
    EXPECT_FALSE(answer);
}

TEST_F(LocalServices, ABoardKeepsItsBestScoresOnly) {
    // Reports 1 up to one more than the limit, each better than the last. The one score that falls
    // off is 1, which leaves 2 at the end.
    for (int i = 1; i <= static_cast<int>(LocalGameServices::kMaxScores) + 1; ++i)
        services.ReportScore(kBoard, i, nullptr);
    std::vector<std::int64_t> scores = Scores(services);
    ASSERT_EQ(scores.size(), LocalGameServices::kMaxScores);
    EXPECT_EQ(scores.front(), static_cast<std::int64_t>(LocalGameServices::kMaxScores) + 1);
    EXPECT_EQ(scores.back(), 2);
}

TEST_F(LocalServices, UnreadableBoardsCountAsEmptyAndTheirTextIsKept) {
    // Besides broken JSON these are well-formed texts of the wrong shape: an object or null
    // instead of a list, a fraction, a number above the signed 64-bit range, an entry without a
    // score, a date that is a number. In `[1,"two"]` one bad entry makes the whole board
    // unreadable.
    const char* texts[] = {"not json", "", "{\"score\":3}", "[1,\"two\"]", "[1.5]", "[18446744073709551615]",
                           "null", "[{\"date\":\"2026/01/01\"}]", "[{\"score\":3,\"date\":4}]"};
    for (const char* text : texts) {
        LogCapture capture;
        t.store().Set(kBoardKey, text);
        // Removes the copy kept in the round before, so each text has to be set aside anew.
        t.store().Delete(std::string(kBoardKey) + ".unreadable");
        EXPECT_TRUE(Scores(services).empty()) << text;
        EXPECT_TRUE(capture.Contains("Unreadable game services record LEADERBOARD.OrmolinDistanceRanking"))
            << text;
        // The first report after the damage starts a new board with 9 alone, while the old text
        // stays under its own key.
        services.ReportScore(kBoard, 9, nullptr);
        EXPECT_EQ(Scores(services), (std::vector<std::int64_t>{9})) << text;
        EXPECT_EQ(t.store().Get(std::string(kBoardKey) + ".unreadable"), std::optional<std::string>(text));
    }
    // Bare numbers are accepted beside dated entries, and the stored order is not relied on: 3, 9,
    // 5 is read as 9, 5, 3.
    t.store().Set(kBoardKey, R"([3, {"score":9,"date":"2025/12/31"}, 5])");  // older and hand-edited
    EXPECT_EQ(Scores(services), (std::vector<std::int64_t>{9, 5, 3}));
}

TEST(LocalServicesStore, BoardsAndAchievementsOutliveTheProcess) {
    auto file =
        std::filesystem::temp_directory_path() / ("grue-services-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    // Each call plays one process: fresh globals and a new engine on the same file. Services,
    // engine and store are gone when it returns, so the next call can know only what reached the
    // file.
    auto run = [&](auto body) {
        ResetGlobals();
        EngineConfig config;
        config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1));
        config.store = std::make_unique<SqliteStore>(file);
        Engine engine(std::move(config));
        LocalGameServices services;
        body(services);
    };
    run([](LocalGameServices& s) {
        s.ReportScore(kBoard, 88, nullptr);
        s.IncrementAchievement("FragileLife", 25, 100, nullptr);
    });
    run([](LocalGameServices& s) {
        s.ReportScore(kBoard, 120, nullptr);
        EXPECT_EQ(Scores(s), (std::vector<std::int64_t>{120, 88}));
        EXPECT_EQ(Achievement(s, "FragileLife").percentCompleted, 25.0);
    });
    ResetGlobals();
    std::filesystem::remove(file);
}

TEST_F(LocalServices, AchievementsUnlockRevealAndNeverLoseProgress) {
    services.IncrementAchievement("TimeToSwim", 30, 100, nullptr);
    // 10 of 100 comes after 30 of 100 and is ignored. Progress short of the goal neither unlocks
    // the achievement nor reveals it.
    services.IncrementAchievement("TimeToSwim", 10, 100, nullptr);  // behind what is known
    EXPECT_EQ(Achievement(services, "TimeToSwim"), (AchievementState{"TimeToSwim", false, false, 30.0}));
    // 120 of 100 is held at 100 percent, and reaching the goal unlocks and reveals in one go.
    services.IncrementAchievement("TimeToSwim", 120, 100, nullptr);
    EXPECT_EQ(Achievement(services, "TimeToSwim"), (AchievementState{"TimeToSwim", true, true, 100.0}));

    services.RevealAchievement("Companion", nullptr);
    EXPECT_EQ(Achievement(services, "Companion"), (AchievementState{"Companion", false, true, 0.0}));
    services.UnlockAchievement("DeathGame", nullptr);
    EXPECT_EQ(Achievement(services, "DeathGame"), (AchievementState{"DeathGame", true, true, 100.0}));

    bool emptyId = true, noGoal = true;
    services.UnlockAchievement("", [&](bool ok) { emptyId = ok; });
    // A goal of 0 has no percentage to work out, so the call is refused.
    services.IncrementAchievement("Vanish", 1, 0, [&](bool ok) { noGoal = ok; });
    EXPECT_FALSE(emptyId);
    EXPECT_FALSE(noGoal);
}

TEST_F(LocalServices, AnUnreadableAchievementStartsAfreshAndItsTextIsKept) {
    // `unlocked` holds a string where a boolean belongs, which spoils the record. Progress then
    // counts from nothing: 5 of 10 gives 50 percent.
    t.store().Set("ACHIEVEMENT.Lustful", "{\"unlocked\":\"yes\"}");
    services.IncrementAchievement("Lustful", 5, 10, nullptr);
    EXPECT_EQ(Achievement(services, "Lustful"), (AchievementState{"Lustful", false, false, 50.0}));
    EXPECT_EQ(t.store().GetString("ACHIEVEMENT.Lustful.unreadable"), "{\"unlocked\":\"yes\"}");
}

TEST_F(LocalServices, TheScreensAreTheGamesOwn) {
    int opened = 0;
    auto id = GameServicesScreens::LeaderboardRequested().Subscribe([&] { ++opened; });
    services.ShowLeaderboardUI();
    EXPECT_EQ(opened, 1);
    // The handler refers to the local `opened`, so it has to be removed before the test ends. With
    // no listener left, the next request is logged instead.
    GameServicesScreens::LeaderboardRequested().Unsubscribe(id);
    LogCapture capture;
    services.ShowLeaderboardUI();
    services.ShowAchievementsUI();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(capture.Contains("No leaderboard screen to show"));
    EXPECT_TRUE(capture.Contains("No achievement screen to show"));
}

}  // namespace
}  // namespace grue
