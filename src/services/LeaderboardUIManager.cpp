/*
 * Opens the rankings panel when the game services ask for it and fills its two texts. Distances
 * come from the platform through a callback, while the death total is read at once from the
 * profile. Awake and OnDestroy bracket the subscription that leads to Open.
 */
#include "services/LeaderboardUIManager.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/services/GameServicesPlatform.h"
#include "platform/services/GameServicesScreens.h"
#include "platform/ui/Text.h"
#include "services/Leaderboards.h"
#include "state/PlayerProfile.h"

namespace grue {

// Subscribed for exactly as long as the screen lives.
void LeaderboardUIManager::Awake() {
    // The handler captures this, so the id is kept for OnDestroy to remove it before the object is
    // gone.
    subscription_ = GameServicesScreens::LeaderboardRequested().Subscribe([this] { Open(); });
}

void LeaderboardUIManager::OnDestroy() {
    GameServicesScreens::LeaderboardRequested().Unsubscribe(subscription_);
}

void LeaderboardUIManager::Open() {
    if (panel) panel->SetActive(true);
    FillDistances();
    FillDeathTotal();
}

void LeaderboardUIManager::Close() {
    if (panel) panel->SetActive(false);
}

// The answer may come after the screen has gone.
void LeaderboardUIManager::FillDistances() {
    GameServicesPlatform* platform = GameServicesPlatform::Active();
    if (!platform) {
        if (Text* t = distanceScores.get()) t->SetText(DistanceLines({}, shownScores));
        return;
    }
    // The callback holds its own copies of the text reference and the count instead of this, and
    // looks the text up again when the scores arrive.
    platform->LoadScores(Leaderboards::OrmolinDistanceRanking,
                         [text = distanceScores, count = shownScores](std::vector<LeaderboardScore> scores) {
                             if (Text* t = text.get()) t->SetText(DistanceLines(scores, count));
                         });
}

// The board hears each death's total before that death is counted, so the profile has the total
// the player knows.
void LeaderboardUIManager::FillDeathTotal() {
    Text* text = deathScores.get();
    if (!text) return;
    PlayerProfile* profile = PlayerProfile::Instance;
    text->SetText(profile ? std::to_string(profile->GetTotalDeathCount()) : "-");
}

std::string LeaderboardUIManager::DistanceLines(const std::vector<LeaderboardScore>& scores, int count) {
    // Ten wanted and three scores give three lines; a count of zero or less gives the dash.
    int shown = std::min(count, static_cast<int>(scores.size()));
    if (shown <= 0) return "-";
    std::string lines;
    for (int i = 0; i < shown; ++i) {
        // The break goes before each line but the first, so the text does not end in an empty
        // line.
        if (i > 0) lines += "\n";
        lines += std::to_string(i + 1) + ". " + std::to_string(scores[i].score) + "m";
        if (!scores[i].date.empty()) lines += "  " + scores[i].date;
    }
    return lines;
}

}  // namespace grue
