/*
 * Runs one ranking submission after another against a recording platform and checks the reports
 * and the log lines that come out. The fixture puts a profile and a manager into a test engine and
 * seeds the numbers to be sent. Each submission then goes through the shared manager instance to
 * whichever platform was activated last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingPlatform.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/ScoreManager.h"
#include "state/PlayerProfile.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using testing::RecordingPlatform;

struct Scores : ::testing::Test {
    Scores() {
        t->CreateObject("PlayerProfile")->AddComponent<PlayerProfile>();
        t->CreateObject("ScoreManager")->AddComponent<ScoreManager>();
        t.Step();
        // 2 bomb and 3 fallen deaths give the total of 5 that the death board expects; the
        // distance board gets the current score, 41, as it stands.
        PlayerProfile::Instance->BombDeathCount(2);
        PlayerProfile::Instance->FallenDeathCount(3);
        PlayerStatus::currentScore = 41;
    }
    testing::TestEngine t;
    LogCapture capture;
};

TEST_F(Scores, BothBoardsHearOfEveryDeath) {
    auto fake = std::make_shared<RecordingPlatform>();
    fake->signInSucceeds = false;  // submissions go out signed in or not
    GameServicesPlatform::Activate(fake);
    ScoreManager::Instance->SubmitRanking();
    using Reports = std::vector<std::pair<std::string, std::int64_t>>;
    EXPECT_EQ(fake->reportedScores, (Reports{{"OrmolinDistanceRanking", 41}, {"OrmolinDeathRanking", 5}}));
    EXPECT_TRUE(capture.Contains("Submit Distance Ranking success:41"));
    EXPECT_TRUE(capture.Contains("Submit Death Ranking success:5"));
}

TEST_F(Scores, FailedSubmissionsAreWarnedAboutAndDropped) {
    auto fake = std::make_shared<RecordingPlatform>();
    fake->reportsSucceed = false;
    GameServicesPlatform::Activate(fake);
    ScoreManager::Instance->SubmitRanking();
    // The local pointer keeps the fake alive, so its list can still be read after the switch.
    GameServicesPlatform::Activate(nullptr);  // no platform at all
    ScoreManager::Instance->SubmitRanking();
    auto lines = capture.lines();
    int warnings = 0;
    for (const LogLine& line : lines) {
        if (line.text == "Submit Distance Ranking failed" || line.text == "Submit Death Ranking failed") {
            EXPECT_EQ(line.level, LogLevel::Warning);
            ++warnings;
        }
    }
    // Two boards fail in each of two submissions, which makes 4 warnings.
    EXPECT_EQ(warnings, 4);
    // Two reports, one per board from the first call: a failed report is not repeated later.
    EXPECT_EQ(fake->reportedScores.size(), 2u);
}

TEST_F(Scores, OneManagerServesTheWholeGame) {
    ScoreManager* first = ScoreManager::Instance;
    t->CreateObject("ScoreManager")->AddComponent<ScoreManager>();  // a reloaded scene's copy
    t.Step();
    EXPECT_EQ(ScoreManager::Instance, first);
    EXPECT_EQ(t->FindObjectsOfType<ScoreManager>().size(), 1u);
}

}  // namespace
}  // namespace grue
