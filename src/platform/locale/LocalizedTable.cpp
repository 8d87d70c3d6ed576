/*
 * Stores and finds values by locale and code, creating a locale's entries on its first `Set`.
 */
#include "platform/locale/LocalizedTable.h"

namespace grue {

void LocalizedTable::Set(std::string_view locale, std::string code, std::string value) {
    auto it = locales_.find(locale);
    if (it == locales_.end()) it = locales_.emplace(std::string(locale), Entries{}).first;
    // A second value for the same code replaces the first.
    it->second[std::move(code)] = std::move(value);
}

const std::string* LocalizedTable::Find(std::string_view locale, std::string_view code) const {
    const Entries& entries = EntriesOf(locale);
    auto it = entries.find(code);
    return it == entries.end() ? nullptr : &it->second;
}

const LocalizedTable::Entries& LocalizedTable::EntriesOf(std::string_view locale) const {
    // One shared empty map, so an unknown locale can be answered by reference without adding it to
    // the table.
    static const Entries none;
    auto it = locales_.find(locale);
    return it == locales_.end() ? none : it->second;
}

}  // namespace grue
