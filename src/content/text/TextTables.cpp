/*
 * Supplies the localization facility with a callback that fills two tables. The strings come from
 * one list for each of four languages, the assets from pairing every available locale with every
 * picture code.
 */
#include "content/text/TextTables.h"

#include <string>
#include <utility>

#include "platform/locale/Localization.h"

namespace grue {
namespace {

void FillStrings(LocalizedTable& strings) {
    const std::pair<const char*, std::span<const TextEntry>> languages[] = {
        {"CHS", StringsCHS()}, {"CHT", StringsCHT()}, {"ENG", StringsENG()}, {"JPN", StringsJPN()}};
    for (const auto& [locale, entries] : languages) {
        for (const TextEntry& entry : entries) strings.Set(locale, entry.code, entry.text);
    }
}

void FillAssets(LocalizedTable& assets) {
    for (const std::string& locale : Localization::AvailableLocales()) {
        for (const char* code : LocalizedPictureCodes()) {
            // The value is a name put together from its parts: for btn_start_normal and a locale
            // ENG it is "ui/btn_start_normal.ENG".
            assets.Set(locale, code, "ui/" + std::string(code) + "." + locale);
        }
    }
}

}  // namespace

std::span<const char* const> LocalizedPictureCodes() {
    // Buttons and logos whose pictures carry words.
    static constexpr const char* codes[] = {
        "img_title_logo",         "btn_start_normal", "btn_start_pressed", "btn_restart_normal",
        "btn_restart_pressed",    "btn_gacha_normal", "btn_gacha_pressed", "btn_sp_restart_normal",
        "btn_sp_restart_pressed", "btn_bonus_normal", "btn_bonus_pressed", "img_new_grue",
    };
    // The array is static, so the span stays valid after the return.
    return codes;
}

void RegisterTextTables() {
    Localization::RegisterTables([](LocalizedTable& strings, LocalizedTable& assets) {
        FillStrings(strings);
        FillAssets(assets);
    });
}

}  // namespace grue
