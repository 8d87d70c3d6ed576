#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grue {

// The persistent key-value store of strings. Every write replaces the whole value of its key
// in one transaction, so a record is either the old text or the new one, never a mix.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;
    // Every key, in ascending order.
    virtual std::vector<std::string> Keys() const = 0;

    // The value, or empty text when absent.
    std::string GetString(std::string_view key) const { return Get(key).value_or(std::string()); }
    bool HasKey(std::string_view key) const { return Get(key).has_value(); }
};

}  // namespace grue
