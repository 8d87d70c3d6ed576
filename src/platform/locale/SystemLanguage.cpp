/*
 * Reads the system language from the locale environment variables by splitting names such as
 * "ja_JP.UTF-8" into language, script and region.
 */
#include "platform/locale/SystemLanguage.h"

#include <cstdlib>
#include <string_view>

namespace grue {

SystemLanguage SystemLanguageFromLocale(const char* locale) {
    std::string_view l = locale ? locale : "";
    l = l.substr(0, l.find_first_of(".@"));  // drop the encoding and modifier
    std::string_view language = l.substr(0, l.find_first_of("_-"));
    if (language == "ja") return SystemLanguage::Japanese;
    if (language != "zh") return SystemLanguage::Other;
    // Script goes before region: "zh_Hans_HK" is simplified although HK alone means traditional.
    if (l.find("Hans") != std::string_view::npos) return SystemLanguage::ChineseSimplified;
    if (l.find("Hant") != std::string_view::npos) return SystemLanguage::ChineseTraditional;
    // Past three characters a separator must follow "zh", so `find_last_of` succeeds; "zh_TW"
    // gives "TW".
    std::string_view region = l.size() > 3 ? l.substr(l.find_last_of("_-") + 1) : std::string_view();
    if (region == "CN" || region == "SG") return SystemLanguage::ChineseSimplified;
    if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

SystemLanguage GetSystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides, even when its value, such as "C", maps to Other.
        if (value && *value) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Other;
}

}  // namespace grue
