#pragma once

#include <span>

namespace grue {

// One localized text: its code and the words in one language.
struct TextEntry {
    const char* code;
    const char* text;
};

// The string table of each language, one file per language for the translators.
std::span<const TextEntry> StringsCHS();
std::span<const TextEntry> StringsCHT();
std::span<const TextEntry> StringsENG();
std::span<const TextEntry> StringsJPN();

// Codes of the language-dependent pictures (asset table). Each locale's value is the picture's
// resource name, "ui/" + code + "." + locale, which the interface resolves to its texture.
std::span<const char* const> LocalizedPictureCodes();

// Hands both tables to the localization facility (built on first use).
void RegisterTextTables();

}  // namespace grue
