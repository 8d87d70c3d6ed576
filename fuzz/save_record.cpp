// The save record as the store loads it: any text must either load (wholly or in part) or be
// refused with an error, and what loads must save as a record that loads again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzEngine.h"
#include "platform/storage/KeyValueStore.h"
#include "state/GameRecords.h"
#include "state/PlayerStatus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace grue;
    Engine& engine = fuzz::FuzzEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        SaveDataFromJson(text);
    } catch (const std::exception&) {
    }
    engine.store().Set(PlayerStatus::kSaveKey, text);
    try {
        PlayerStatus::Load();
    } catch (const std::exception&) {
        return 0;
    }
    PlayerStatus::Save();
    const std::string saved = engine.store().GetString(PlayerStatus::kSaveKey);
    try {
        SaveDataFromJson(saved);
    } catch (const std::exception&) {
        std::abort();  // the game wrote a record it cannot read back
    }
    return 0;
}
