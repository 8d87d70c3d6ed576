#pragma once

#include <map>
#include <string>
#include <string_view>

namespace grue {

// One table collection of the localization facility: for each locale code, values by entry code.
// The string table holds texts (which may carry one "{0}" argument), the asset table the resource
// names of language-dependent pictures.
class LocalizedTable {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit LocalizedTable(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void Set(std::string_view locale, std::string code, std::string value);
    // Null when the locale's table lacks the code.
    const std::string* Find(std::string_view locale, std::string_view code) const;
    // Every entry of one locale, by code; empty for a locale the table does not hold.
    const Entries& EntriesOf(std::string_view locale) const;
    const std::map<std::string, Entries, std::less<>>& locales() const { return locales_; }
    void Clear() { locales_.clear(); }

private:
    std::string name_;
    std::map<std::string, Entries, std::less<>> locales_;
};

}  // namespace grue
