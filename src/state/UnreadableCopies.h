#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grue {

class KeyValueStore;

// A stored record the game could not read, or read only in part, is the player's only copy of
// that progress: before any save can replace it, its text is kept under the record's key +
// ".unreadable." + the date. A text already kept is not kept twice, no copy overwrites another,
// and the newest few are kept.
class UnreadableCopies {
public:
    static constexpr std::size_t kKeptCopies = 5;

    static void Keep(KeyValueStore& store, std::string_view key, std::string_view text);
    // The kept copies' keys, oldest first.
    static std::vector<std::string> Keys(const KeyValueStore& store, std::string_view key);

    UnreadableCopies() = delete;
};

}  // namespace grue
