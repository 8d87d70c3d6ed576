/*
 * Opens the achievements panel when the game services ask for it and fills its rows from the
 * achievement table and the platform's state for each name. Open starts at the first page and
 * NextPage moves on, and both end in Fill, which rewrites every row. The page number is the only
 * thing kept between fills.
 */
#include "services/AchievementUIManager.h"

#include <cmath>

#include "options/LocalizationUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameServicesScreens.h"
#include "platform/ui/Text.h"
#include "services/AchievementHandles.h"
#include "services/Achievements.h"

namespace grue {

namespace {

constexpr const char* kHiddenCode = "achievement_hidden";

std::string Localized(const std::string& code) {
    return LocalizationUtil::GetLocalizationString(code);
}

void Write(const Ref<Text>& text, const std::string& words) {
    if (text) text->SetText(words);
}

}  // namespace

// Subscribed for exactly as long as the screen lives.
void AchievementUIManager::Awake() {
    subscription_ = GameServicesScreens::AchievementsRequested().Subscribe([this] { Open(); });
}

void AchievementUIManager::OnDestroy() {
    GameServicesScreens::AchievementsRequested().Unsubscribe(subscription_);
}

void AchievementUIManager::Open() {
    page_ = 0;
    if (panel) panel->SetActive(true);
    Fill();
}

void AchievementUIManager::Close() {
    if (panel) panel->SetActive(false);
}

void AchievementUIManager::NextPage() {
    // Wraps to the first page after the last: with three pages, 2 becomes 0.
    page_ = (page_ + 1) % PageCount();
    Fill();
}

int AchievementUIManager::PageCount() const {
    // At least one row is assumed, so an empty rows list cannot divide by zero below. The division
    // rounds up: 26 achievements on 10 rows give (26 + 9) / 10 = 3 pages.
    int perPage = std::max<int>(1, static_cast<int>(rows.size()));
    int all = static_cast<int>(Achievements::All().size());
    return (all + perPage - 1) / perPage;
}

std::string AchievementUIManager::ProgressText(double percent) {
    return std::to_string(static_cast<int>(std::floor(percent))) + "%";
}

void AchievementUIManager::Fill() {
    auto all = Achievements::All();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        std::size_t index = static_cast<std::size_t>(page_) * rows.size() + i;
        // Rows beyond the end of the list are switched off: with 10 rows, page_ 2 and i = 6 give
        // index 26, one past the last of 26.
        if (row.row) row.row->SetActive(index < all.size());
        if (index >= all.size()) continue;
        const AchievementDefinition& a = all[index];
        const AchievementState& state = AchievementHandles::Get(a.name);
        // Unlocking lifts the secrecy even if the achievement was never revealed separately.
        bool secret = a.hidden && !state.revealed && !state.unlocked;
        std::string code = std::string("achievement_") + a.name;
        Write(row.title, secret ? Localized(kHiddenCode) : Localized(code + "_title"));
        Write(row.text, secret ? Localized(kHiddenCode) : Localized(code + "_text"));
        Write(row.progress, ProgressText(state.percentCompleted));
        if (row.tick) row.tick->SetActive(state.unlocked);
    }
    Write(pageText, std::to_string(page_ + 1) + " / " + std::to_string(PageCount()));
}

}  // namespace grue
