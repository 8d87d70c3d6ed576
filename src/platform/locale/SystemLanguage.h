#pragma once

namespace grue {

// The desktop's answer to "which language does the system use".
enum class SystemLanguage { Japanese, ChineseSimplified, ChineseTraditional, Chinese, Other };

// From LC_ALL, LC_MESSAGES or LANG (the first one set): ja → Japanese; zh_CN, zh_SG or a Hans
// script → simplified; zh_TW, zh_HK, zh_MO or a Hant script → traditional; plain zh → Chinese.
SystemLanguage GetSystemLanguage();
SystemLanguage SystemLanguageFromLocale(const char* locale);

}  // namespace grue
