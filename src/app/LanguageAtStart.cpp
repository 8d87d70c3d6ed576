#include "app/LanguageAtStart.h"

#include <exception>

#include "platform/storage/KeyValueStore.h"
#include "state/GameRecords.h"
#include "state/PlayerStatus.h"

namespace grue {

std::string LanguageAtStart(const KeyValueStore& store) {
    std::string saved = store.GetString(PlayerStatus::kSaveKey);
    if (!saved.empty()) {
        try {
            SaveData data = SaveDataFromJson(saved);
            if (data.optionData && !data.optionData->language.empty()) return data.optionData->language;
        } catch (const std::exception&) {
            // Only a guess at the font: the game's own load says what is wrong with the record.
        }
    }
    return PlayerStatus::InitialOptions().language;
}

}  // namespace grue
