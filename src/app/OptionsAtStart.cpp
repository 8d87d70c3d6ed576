#include "app/OptionsAtStart.h"

#include <exception>

#include "platform/storage/KeyValueStore.h"
#include "state/PlayerStatus.h"

namespace grue {

OptionData OptionsAtStart(const KeyValueStore& store) {
    OptionData options = PlayerStatus::InitialOptions();
    std::string saved = store.GetString(PlayerStatus::kSaveKey);
    if (saved.empty()) return options;
    try {
        SaveData data = SaveDataFromJson(saved);
        if (!data.optionData) return options;
        if (!data.optionData->language.empty()) options.language = data.optionData->language;
        int quality = data.optionData->quality;
        if (quality >= static_cast<int>(Quality::Low) && quality <= static_cast<int>(Quality::High))
            options.quality = quality;
    } catch (const std::exception&) {
        // Only a guess at the font and the window: the game's own load says what is wrong.
    }
    return options;
}

}  // namespace grue
