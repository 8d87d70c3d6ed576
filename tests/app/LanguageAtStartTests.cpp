/*
 * Checks which language the game starts in for a stored save record, falling back to the system's
 * locale.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/LanguageAtStart.h"
#include "platform/storage/MemoryStore.h"
#include "state/GameRecords.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

TEST(LanguageAtStart, TheSavedLanguageElseTheSystemsAsAFirstLaunchHasIt) {
    // Copied into a string, since setenv may invalidate the pointer getenv returned; left empty
    // when the variable was unset.
    std::optional<std::string> oldLocale;
    if (const char* old = std::getenv("LC_ALL")) oldLocale = old;
    // A Japanese locale makes the fallback, JPN, differ from the saved CHT, so each result shows
    // its source.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    SaveData chinese;
    chinese.optionData = OptionData{};
    chinese.optionData->language = "CHT";
    struct Case {
        const char* what;
        std::string record;  // empty: no save yet
        const char* language;
    };
    const Case cases[] = {
        {"a first launch", "", "JPN"},
        {"a returning player", SaveDataToJson(chinese), "CHT"},
        {"a record without options", SaveDataToJson(SaveData{}), "JPN"},
        {"a damaged record", "{\"coins\":", "JPN"},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        if (!c.record.empty()) store.Set(PlayerStatus::kSaveKey, c.record);
        EXPECT_EQ(LanguageAtStart(store), c.language) << c.what;
    }
    // Later tests in this process see the same environment, so an unset variable is unset again.
    if (oldLocale)
        setenv("LC_ALL", oldLocale->c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace
}  // namespace grue
