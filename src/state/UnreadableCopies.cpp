/*
 * Keeps the text of a record under a dated key built from the record's own. Keep looks up the
 * earlier copies through Keys, stops if one already holds the same text, and otherwise writes
 * first and prunes afterwards.
 */
#include "state/UnreadableCopies.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace grue {
namespace {

std::string Prefix(std::string_view key) { return std::string(key) + ".unreadable."; }

}  // namespace

std::vector<std::string> UnreadableCopies::Keys(const KeyValueStore& store, std::string_view key) {
    const std::string prefix = Prefix(key);
    std::vector<std::string> keys;
    // Dates written as yyyy-MM-dd_HH-mm-ss sort as text in the order they were taken.
    for (std::string& stored : store.Keys()) {
        if (stored.starts_with(prefix)) keys.push_back(std::move(stored));
    }
    return keys;
}

void UnreadableCopies::Keep(KeyValueStore& store, std::string_view key, std::string_view text) {
    std::vector<std::string> kept = Keys(store, key);
    for (const std::string& copy : kept) {
        if (store.GetString(copy) == text) return;
    }
    const std::string dated = Prefix(key) + Engine::Current().clock().Now().Format("yyyy-MM-dd_HH-mm-ss");
    std::string name = dated;
    // A second copy within the same second gets ".2" appended, the next ".3".
    for (int n = 2; store.HasKey(name); ++n) name = dated + "." + std::to_string(n);
    store.Set(name, text);
    Log::Warning("Kept the unreadable record as " + name);
    kept.push_back(name);
    // Adding to i avoids subtracting from an unsigned size, which would wrap with fewer than five
    // copies. With six, only index 0 goes.
    for (std::size_t i = 0; i + kKeptCopies < kept.size(); ++i) store.Delete(kept[i]);
}

}  // namespace grue
