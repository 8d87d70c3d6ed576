/*
 * Start creates and activates the shared platform if there is none, then asks it to sign the
 * player in. The other calls go through SignedIn and do nothing without a signed-in player.
 */
#include "services/GameServices.h"

#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/services/LocalGameServices.h"

namespace grue {

std::shared_ptr<GameServicesPlatform> GameServices::platform;

namespace {
// After a global reset the next Start builds and activates a new platform.
const GlobalReset resetPlatform([] { GameServices::platform.reset(); });
}  // namespace

void GameServices::Start() {
    if (!platform) {
        // The desktop's platform needs no client configuration.
        auto local = std::make_shared<LocalGameServices>();
        local->SetDebugLogging(true);
        GameServicesPlatform::Activate(local);
        platform = local;
    }
    platform->Authenticate(
        [](bool success) { Log::Message(success ? "Logged in successfully" : "Login Failed"); });
    // Takes effect only if the player is already signed in at this point, since the callback above
    // just logs the result.
    UnlockAchievement();
}

bool GameServices::SignedIn() {
    return platform && platform->IsAuthenticated();
}

void GameServices::UnlockAchievement() {
    if (SignedIn()) platform->UnlockAchievement(achievementID, nullptr);
}

void GameServices::AddScoreToLeaderboard(std::int64_t playerScore) {
    if (SignedIn()) platform->ReportScore(leaderboardID, playerScore, nullptr);
}

void GameServices::ShowLeaderboard() {
    if (SignedIn()) platform->ShowLeaderboardUI();
}

void GameServices::ShowAchievements() {
    if (SignedIn()) platform->ShowAchievementsUI();
}

}  // namespace grue
