#include "services/LeaderboardUIManager.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/services/GameServicesPlatform.h"
#include "platform/services/GameServicesScreens.h"
#include "platform/ui/Text.h"
#include "services/Leaderboards.h"

namespace grue {

// Subscribed for exactly as long as the screen lives.
void LeaderboardUIManager::Awake() {
    subscription_ = GameServicesScreens::LeaderboardRequested().Subscribe([this] { Open(); });
}

void LeaderboardUIManager::OnDestroy() {
    GameServicesScreens::LeaderboardRequested().Unsubscribe(subscription_);
}

void LeaderboardUIManager::Open() {
    if (panel) panel->SetActive(true);
    Fill(Leaderboards::OrmolinDistanceRanking, distanceScores, "m");
    Fill(Leaderboards::OrmolinDeathRanking, deathScores, "");
}

void LeaderboardUIManager::Close() {
    if (panel) panel->SetActive(false);
}

// The answer may come after the screen has gone.
void LeaderboardUIManager::Fill(const char* leaderboard, const Ref<Text>& text, const std::string& unit) {
    GameServicesPlatform* platform = GameServicesPlatform::Active();
    if (!platform) {
        if (text) text->SetText(ScoreLines({}, shownScores, unit));
        return;
    }
    platform->LoadScores(leaderboard, [text, count = shownScores, unit](std::vector<std::int64_t> scores) {
        if (Text* t = text.get()) t->SetText(ScoreLines(scores, count, unit));
    });
}

std::string LeaderboardUIManager::ScoreLines(const std::vector<std::int64_t>& scores, int count,
                                             const std::string& unit) {
    int shown = std::min(count, static_cast<int>(scores.size()));
    if (shown <= 0) return "-";
    std::string lines;
    for (int i = 0; i < shown; ++i) {
        if (i > 0) lines += "\n";
        lines += std::to_string(i + 1) + ". " + std::to_string(scores[i]) + unit;
    }
    return lines;
}

}  // namespace grue
