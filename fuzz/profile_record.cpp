// The profile record as the profile loads it: loaded, or refused with an error and kept aside.
#include <cstdint>
#include <string>

#include "FuzzEngine.h"
#include "platform/storage/KeyValueStore.h"
#include "state/PlayerProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace grue;
    Engine& engine = fuzz::FuzzEngine();
    engine.store().Set(PlayerProfile::kStoreKey, std::string(reinterpret_cast<const char*>(data), size));
    PlayerProfile profile;
    try {
        profile.Load();
    } catch (const std::exception&) {
        return 0;
    }
    profile.GetTotalDeathCount();
    profile.SuperJumpCount(profile.SuperJumpCount());
    return 0;
}
