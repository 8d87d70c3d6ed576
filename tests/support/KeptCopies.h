#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/KeyValueStore.h"
#include "state/UnreadableCopies.h"

namespace grue::testing {

// The text of the newest unreadable copy kept of a record, if any.
inline std::optional<std::string> NewestKeptCopy(const KeyValueStore& store, std::string_view key) {
    auto keys = UnreadableCopies::Keys(store, key);
    if (keys.empty()) return std::nullopt;
    return store.Get(keys.back());
}

inline void DeleteKeptCopies(KeyValueStore& store, std::string_view key) {
    for (const auto& copy : UnreadableCopies::Keys(store, key)) store.Delete(copy);
}

}  // namespace grue::testing
