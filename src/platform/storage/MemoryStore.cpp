/*
 * Keeps the pairs in a sorted map whose comparator accepts a string_view, so lookups build no
 * string and Keys comes out in order. Set and Delete test failWrites first, so a refused write
 * changes neither the values nor the count.
 */
#include "platform/storage/MemoryStore.h"

#include <stdexcept>

namespace grue {

std::optional<std::string> MemoryStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Set(std::string_view key, std::string_view value) {
    if (failWrites) throw std::runtime_error(*failWrites);
    ++writes_;
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryStore::Delete(std::string_view key) {
    if (failWrites) throw std::runtime_error(*failWrites);
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

}  // namespace grue
