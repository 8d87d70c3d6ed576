/*
 * Reports the run's distance and the total of deaths to their leaderboards. Both paths end in
 * Submit, which hands the score to the active platform and logs the outcome. The two reports are
 * independent, so one can fail while the other goes out.
 */
#include "services/ScoreManager.h"

#include <cstdint>
#include <string>

#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/services/GameServicesPlatform.h"
#include "services/Leaderboards.h"
#include "state/PlayerProfile.h"
#include "state/PlayerStatus.h"

namespace grue {

ScoreManager* ScoreManager::Instance = nullptr;

namespace {

// Clears the static pointer on a global reset, so that it does not outlast the object it points
// to.
const GlobalReset resetInstance([] { ScoreManager::Instance = nullptr; });

// The log says which value went out, even if the run's score has moved on when the answer comes.
void Submit(const char* leaderboard, std::int64_t score, std::string success, std::string failure) {
    // With no active platform the score is logged as failed and is not kept for a later try.
    GameServicesPlatform* platform = GameServicesPlatform::Active();
    if (!platform) {
        Log::Warning(failure);
        return;
    }
    // The score and both texts are captured by value because the answer may come after Submit has
    // returned.
    platform->ReportScore(leaderboard, score, [score, success, failure](bool ok) {
        if (ok) {
            Log::Message(success + std::to_string(score));
        } else {
            Log::Warning(failure);
        }
    });
}

}  // namespace

void ScoreManager::SubmitRanking() {
    SubmitDistanceRanking();
    SubmitDeathRanking();
}

void ScoreManager::SubmitDistanceRanking() {
    Submit(Leaderboards::OrmolinDistanceRanking, PlayerStatus::currentScore,
           "Submit Distance Ranking success:", "Submit Distance Ranking failed");
}

void ScoreManager::SubmitDeathRanking() {
    // Without the profile there is no total to send.
    if (!PlayerProfile::Instance) {
        // The same warning as a refused report, so the log does not tell the two cases apart.
        Log::Warning("Submit Death Ranking failed");
        return;
    }
    Submit(Leaderboards::OrmolinDeathRanking, PlayerProfile::Instance->GetTotalDeathCount(),
           "Submit Death Ranking success:", "Submit Death Ranking failed");
}

void ScoreManager::Awake() {
    ClaimSurvivingInstance(*this, Instance);
}

void ScoreManager::OnDestroy() {
    ReleaseInstance(*this, Instance);
}

}  // namespace grue
