#include "app/PrintRecords.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/storage/KeyValueStore.h"

namespace grue {

int PrintRecords(const KeyValueStore& store) {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const auto& key : store.Keys()) {
        std::string value = store.GetString(key);
        auto parsed = nlohmann::ordered_json::parse(value, nullptr, false);
        // An unreadable record is shown as its text, so a player can still recover it.
        all[key] = parsed.is_discarded() ? nlohmann::ordered_json(value) : parsed;
    }
    std::printf("%s\n", all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return 0;
}

}  // namespace grue
