/*
 * Keeps the game's translated tables, the selected locale and the locale-change subscribers in one
 * shared state, and looks texts up in it. Registering tables stores just the builder; the first
 * call to `Table`, directly or through `Lookup`, runs it. `Lookup` tries the selected locale, then
 * ENG, then gives back the code, logging a fallback the first time. `FormatLocalized` is separate
 * from the tables and fills numbers into a text that was already found.
 */
#include "platform/locale/Localization.h"

#include <algorithm>
#include <set>

#include "platform/core/Globals.h"
#include "platform/core/Log.h"

namespace grue {
namespace {

struct Facility {
    Localization::TableBuilder builder;
    bool built = false;
    LocalizedTable strings{Localization::kStringTableName};
    LocalizedTable assets{Localization::kAssetTableName};
    std::string selected = Localization::kFallbackLocale;
    Localization::LocaleNotice localeChanged;
    std::set<std::string, std::less<>> reported;  // "table/code" already logged as falling back
};

// Created on the first call, so code that runs during static initialization can already register
// tables or subscribe.
Facility& State() {
    static Facility facility;
    return facility;
}

// A test that edits a table or picks a locale must not leak into the next.
const GlobalReset reset([] { Localization::Reset(); });

Facility& Built() {
    Facility& f = State();
    if (!f.built) {
        // Set before the builder runs, so a builder that itself asks for a table gets the partly
        // filled one instead of starting the build again.
        f.built = true;
        if (f.builder) f.builder(f.strings, f.assets);
    }
    return f;
}

void ReportFallback(Facility& f, std::string_view table, std::string_view code, std::string_view shown) {
    std::string key = std::string(table) + "/" + std::string(code);
    // The key leaves out the locale: a code reported under JPN stays quiet under CHS until `Reset`
    // clears the set.
    if (!f.reported.insert(key).second) return;
    Log::Warning("Missing " + f.selected + " entry '" + std::string(code) + "' in " + std::string(table) +
                 "; showing " + std::string(shown));
}

}  // namespace

// Drops entries built by an earlier builder; pointers to their values are invalid afterwards.
void Localization::RegisterTables(TableBuilder builder) {
    Facility& f = State();
    f.builder = std::move(builder);
    f.built = false;
    f.strings.Clear();
    f.assets.Clear();
}

const std::vector<std::string>& Localization::AvailableLocales() {
    static const std::vector<std::string> locales{"CHS", "CHT", "ENG", "JPN"};
    return locales;
}

const std::string& Localization::SelectedLocale() {
    return State().selected;
}

void Localization::SelectLocale(const std::string& locale) {
    Facility& f = State();
    if (f.selected == locale) return;
    // Stored before the notice is raised, so handlers that look up a text already get the new
    // locale.
    f.selected = locale;
    f.localeChanged.Raise(f.selected);
}

Localization::LocaleNotice::Id Localization::SubscribeLocaleChanged(LocaleNotice::Handler handler) {
    return State().localeChanged.Subscribe(std::move(handler));
}

void Localization::UnsubscribeLocaleChanged(LocaleNotice::Id id) {
    State().localeChanged.Unsubscribe(id);
}

// The pointer stays valid across `Reset`, which empties the tables but does not replace them.
const LocalizedTable* Localization::Table(std::string_view tableName) {
    Facility& f = Built();
    if (tableName == f.strings.name()) return &f.strings;
    if (tableName == f.assets.name()) return &f.assets;
    return nullptr;
}

std::string Localization::Lookup(std::string_view tableName, std::string_view code) {
    Facility& f = State();
    // `Table` builds the tables if needed; `f` refers to the same state, so it is up to date
    // afterwards.
    const LocalizedTable* table = Table(tableName);
    if (!table) {
        ReportFallback(f, tableName, code, "the code");
        return std::string(code);
    }
    if (const std::string* value = table->Find(f.selected, code)) return *value;
    if (const std::string* value = table->Find(kFallbackLocale, code)) {
        ReportFallback(f, tableName, code, kFallbackLocale);
        return *value;
    }
    ReportFallback(f, tableName, code, "the code");
    return std::string(code);
}

// Keeps the builder and the subscribers: the next use fills the tables again, and subscribers are
// not told of the return to ENG.
void Localization::Reset() {
    Facility& f = State();
    f.built = false;
    f.strings.Clear();
    f.assets.Clear();
    f.selected = kFallbackLocale;
    f.reported.clear();
}

std::string FormatLocalized(std::string_view text, const std::vector<int>& arguments) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // With arguments 3 and 10, "{0}/{1}" becomes "3/10". An unclosed brace or an empty "{}"
        // fails the checks and is copied as text.
        std::size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
        if (close != std::string_view::npos && close > i + 1) {
            std::string_view digits = text.substr(i + 1, close - i - 1);
            bool number =
                std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
            // At most three digits, which keeps `stoul` far from overflow.
            if (number && digits.size() < 4) {
                std::size_t index = std::stoul(std::string(digits));
                if (index < arguments.size()) {
                    out += std::to_string(arguments[index]);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Copies just one character, so a stray "{" does not hide a placeholder after it: "{a{0}"
        // still gets its number.
        out += text[i++];
    }
    return out;
}

std::vector<std::string> AllLocalizedTexts() {
    std::vector<std::string> texts;
    // Not null, since this is the string table's own name; the call also builds the tables.
    const LocalizedTable* strings = Localization::Table(Localization::kStringTableName);
    for (const auto& [locale, entries] : strings->locales()) {
        for (const auto& [code, text] : entries) texts.push_back(text);
    }
    return texts;
}

}  // namespace grue
