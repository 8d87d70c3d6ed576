/*
 * Checks the language and quality the game starts with for a stored save record, and what stands
 * in for either when the record lacks it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/OptionsAtStart.h"
#include "platform/storage/MemoryStore.h"
#include "state/GameRecords.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

TEST(OptionsAtStart, TheSavedLanguageAndQualityElseAFirstLaunchs) {
    // Kept as a copy because setenv may invalidate getenv's pointer; an empty optional means the
    // variable was not set.
    std::optional<std::string> oldLocale;
    if (const char* old = std::getenv("LC_ALL")) oldLocale = old;
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    SaveData chineseOnHigh;
    chineseOnHigh.optionData = OptionData{};
    chineseOnHigh.optionData->language = "CHT";
    // High differs from the fallback, Medium, so a saved quality cannot be mistaken for the
    // default.
    chineseOnHigh.optionData->quality = static_cast<int>(Quality::High);
    SaveData noQuality = chineseOnHigh;
    // Only the quality is cleared; the language stays CHT, so this case shows the two falling back
    // independently.
    noQuality.optionData->quality = 0;
    struct Case {
        const char* what;
        std::string record;  // empty: no save yet
        const char* language;
        Quality quality;
    };
    const Case cases[] = {
        {"a first launch", "", "JPN", Quality::Medium},
        {"a returning player", SaveDataToJson(chineseOnHigh), "CHT", Quality::High},
        {"a record naming no quality", SaveDataToJson(noQuality), "CHT", Quality::Medium},
        {"a record without options", SaveDataToJson(SaveData{}), "JPN", Quality::Medium},
        {"a damaged record", "{\"coins\":", "JPN", Quality::Medium},
    };
    for (const Case& c : cases) {
        // A fresh store per case keeps one record from reaching the next.
        MemoryStore store;
        if (!c.record.empty()) store.Set(PlayerStatus::kSaveKey, c.record);
        OptionData options = OptionsAtStart(store);
        EXPECT_EQ(options.language, c.language) << c.what;
        EXPECT_EQ(options.quality, static_cast<int>(c.quality)) << c.what;
    }
    if (oldLocale)
        setenv("LC_ALL", oldLocale->c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace
}  // namespace grue
