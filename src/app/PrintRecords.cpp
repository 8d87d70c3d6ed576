#include "app/PrintRecords.h"

#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/storage/KeyValueStore.h"

namespace grue {

int PrintRecords(const KeyValueStore& store) {
    using Json = nlohmann::ordered_json;
    Json all = Json::object();
    for (const auto& key : store.Keys()) {
        std::string value = store.GetString(key);
        // An unreadable record (not JSON, or nested past what a record can be) is shown as its
        // text, so a player can still recover it.
        try {
            all[key] = ParseJsonText<Json>(value);
        } catch (const std::exception&) {
            all[key] = value;
        }
    }
    std::printf("%s\n", JsonText(all, 2).c_str());
    return 0;
}

}  // namespace grue
