#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/LocalizedTable.h"
#include "platform/locale/Notice.h"

namespace grue {

// The localization facility: the two table collections keyed by code, the locales the game
// offers, the selected one, and a notice when the selection changes. Content registers how the
// tables are filled; they are built on first use and rebuilt after a global reset.
class Localization {
public:
    static constexpr const char* kStringTableName = "Localization String Table";
    static constexpr const char* kAssetTableName = "Localization Asset Table";
    // Read for a code that the selected locale lacks, and selected until the options choose.
    static constexpr const char* kFallbackLocale = "ENG";

    using TableBuilder = std::function<void(LocalizedTable& strings, LocalizedTable& assets)>;
    using LocaleNotice = Notice<const std::string&>;

    static void RegisterTables(TableBuilder builder);

    // CHS, CHT, ENG, JPN: the language option indexes this list.
    static const std::vector<std::string>& AvailableLocales();
    static const std::string& SelectedLocale();
    // Tells the subscribers only when the locale really changes.
    static void SelectLocale(const std::string& locale);
    static LocaleNotice::Id SubscribeLocaleChanged(LocaleNotice::Handler handler);
    static void UnsubscribeLocaleChanged(LocaleNotice::Id id);

    // The collection of that name, or null.
    static const LocalizedTable* Table(std::string_view tableName);
    // The selected locale's value of the code, else ENG's, else the code itself; each code that
    // falls back is reported once, so a missing translation shows up in the log without flooding it.
    static std::string Lookup(std::string_view tableName, std::string_view code);

    // Back to ENG, tables unbuilt, fallbacks unreported (tests, via the global reset).
    static void Reset();
};

// The text with "{0}", "{1}" ... replaced by the arguments in decimal; a placeholder without an
// argument stays as written.
std::string FormatLocalized(std::string_view text, const std::vector<int>& arguments);

// Every text of the string table in every locale: the font atlas needs their characters.
std::vector<std::string> AllLocalizedTexts();

}  // namespace grue
