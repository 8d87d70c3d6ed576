/*
 * Applies saved or freshly picked option values to the locale and the display. Bad values are not
 * errors: an unknown language ends in the fallback locale and an unknown quality in the medium
 * rate. The resolutionChanged callback runs last, so its subscriber already meets the new size.
 */
#include "options/OptionUtil.h"

#include <string>

#include "platform/app/DisplaySettings.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/locale/Localization.h"
#include "state/GameEnums.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

const GlobalReset resetHook([] { OptionUtil::resolutionChanged = nullptr; });

constexpr float kLowQualityRate = 0.5f;
constexpr float kMediumQualityRate = 2.0f / 3.0f;
constexpr float kHighQualityRate = 1.0f;

// The saved language's position among the Language names; the store writes only those four, so
// any other name is a damaged record and shows the fallback language.
int SavedLanguageIndex() {
    const std::string& saved = PlayerStatus::optionData.language;
    if (auto language = TryParse<Language>(saved)) return static_cast<int>(*language);
    Log::Warning("Unknown language '" + saved + "'; showing " + Localization::kFallbackLocale);
    return -1;
}

}  // namespace

void OptionUtil::UpdateSelectLocale(int index) {
    // A damaged saved name leaves the index at -1, so it reaches the fallback locale through the
    // same range check as an index past the list.
    if (index < 0) index = SavedLanguageIndex();
    const auto& locales = Localization::AvailableLocales();
    bool known = index >= 0 && index < static_cast<int>(locales.size());
    Localization::SelectLocale(known ? locales[index] : Localization::kFallbackLocale);
}

void OptionUtil::UpdateScreenResolution(int quality) {
    if (quality < 0) quality = PlayerStatus::optionData.quality;
    float rate = GetQualityRate(quality);
    // The casts drop the fraction: 1920 by 1080 becomes 1280 by 720 at the medium rate, and a
    // width of 1001 becomes 500 at the low one. Scaling starts from the original size, so repeated
    // changes do not add up.
    int width = static_cast<int>(rate * static_cast<float>(PlayerStatus::originalScreenWidth));
    int height = static_cast<int>(rate * static_cast<float>(PlayerStatus::originalScreenHeight));
    DisplaySettings::SetResolution(width, height);
    if (resolutionChanged) resolutionChanged();
}

float OptionUtil::GetQualityRate(int quality) {
    switch (quality) {
        case static_cast<int>(Quality::Low):
            return kLowQualityRate;
        case static_cast<int>(Quality::High):
            return kHighQualityRate;
        default:
            return kMediumQualityRate;
    }
}

float OptionUtil::GetQualityRate() {
    return GetQualityRate(PlayerStatus::optionData.quality);
}

}  // namespace grue
