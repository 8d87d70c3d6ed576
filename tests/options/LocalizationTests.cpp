/*
 * Checks how texts and sprites are looked up by code for the selected locale, how numbered
 * arguments are filled in, and how a LocalizedString tells its subscribers about a change. The
 * fixture puts a small table in place of the game's through Localization::RegisterTables and
 * registers the game's again in TearDown. The selected locale is shared by all lookups: the tests
 * expect English until they call SelectLocale, and each later expectation depends on the last
 * locale chosen.
 */
#include <gtest/gtest.h>

#include "content/text/TextTables.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Log.h"
#include "platform/locale/Localization.h"
#include "platform/locale/LocalizedString.h"
#include "platform/ui/SpriteLibrary.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// A small table of its own, so that a missing translation can be staged; the game's tables come
// back for the tests after it.
class Lookups : public ::testing::Test {
protected:
    // The gaps matter as much as the entries: "english_only" has no JPN text, and "nowhere" and
    // "no_picture" are in no table. Only the JPN logo gets a sprite, as that is the one picture a
    // test asks for.
    void SetUp() override {
        Localization::RegisterTables([](LocalizedTable& strings, LocalizedTable& assets) {
            strings.Set("ENG", "greeting", "Hello");
            strings.Set("JPN", "greeting", "こんにちは");
            strings.Set("ENG", "english_only", "Only in English");
            strings.Set("ENG", "coins", "{0} coins");
            strings.Set("JPN", "coins", "{0} コイン");
            assets.Set("ENG", "logo", "ui/logo.ENG");
            assets.Set("JPN", "logo", "ui/logo.JPN");
        });
        SpriteLibrary::Register(Sprite{"ui/logo.JPN"});
    }
    void TearDown() override { RegisterTextTables(); }
    testing::TestEngine t;
};

TEST_F(Lookups, ReadTheSelectedLocale) {
    EXPECT_EQ(LocalizationUtil::GetLocalizationString("greeting"), "Hello");
    Localization::SelectLocale("JPN");
    EXPECT_EQ(LocalizationUtil::GetLocalizationString("greeting"), "こんにちは");
    EXPECT_EQ(LocalizationUtil::GetLocalizationString("coins"), "{0} コイン");  // no arguments
    EXPECT_EQ(LocalizationUtil::GetLocalizationSprite("logo").name, "ui/logo.JPN");
}

// Two codes are asked for twice but appear once each in the log. The whole list is compared, so
// any further message after the capture begins would fail the test too. A missing text gives the
// code itself, while a missing picture gives an empty sprite.
TEST_F(Lookups, AMissingEntryFallsBackToEnglishThenToTheCodeAndIsReportedOnce) {
    Localization::SelectLocale("JPN");
    LogCapture capture;
    EXPECT_EQ(LocalizationUtil::GetLocalizationString("english_only"), "Only in English");
    EXPECT_EQ(LocalizationUtil::GetLocalizationString("english_only"), "Only in English");
    EXPECT_EQ(LocalizationUtil::GetLocalizationString("nowhere"), "nowhere");
    EXPECT_EQ(LocalizationUtil::GetLocalizationString("nowhere"), "nowhere");
    EXPECT_TRUE(LocalizationUtil::GetLocalizationSprite("no_picture").empty());
    EXPECT_EQ(capture.texts(),
              (std::vector<std::string>{
                  "Missing JPN entry 'english_only' in Localization String Table; showing ENG",
                  "Missing JPN entry 'nowhere' in Localization String Table; showing the code",
                  "Missing JPN entry 'no_picture' in Localization Asset Table; showing the code",
              }));
    EXPECT_EQ(capture.lines().front().level, LogLevel::Warning);
}

TEST(FormatLocalized, FillsNumberedArgumentsAndLeavesTheRest) {
    struct Case {
        const char* text;
        std::vector<int> arguments;
        const char* expected;
    };
    // The number picks the argument, not the order of appearance: "{1}/{0}" with 3 and 10 gives
    // "10/3". A number with no argument keeps its braces, and so does anything in braces that is
    // not a number.
    for (const Case& c : {
             Case{"{0} coins", {30}, "30 coins"},
             Case{"{1}/{0}", {3, 10}, "10/3"},
             Case{"{0} and {1}", {7}, "7 and {1}"},
             Case{"{0}", {}, "{0}"},
             Case{"{x} {} {", {1}, "{x} {} {"},
             Case{"{0}{0}", {-2}, "-2-2"},
         }) {
        EXPECT_EQ(FormatLocalized(c.text, c.arguments), c.expected) << c.text;
    }
}

TEST_F(Lookups, ALocalizedStringTellsItsSubscribersAtOnceAndAfterEachChange) {
    LocalizedString coins(Localization::kStringTableName, "coins");
    // Set before subscribing, because the subscriber is called during SubscribeStringChanged and
    // already hears "12 coins".
    coins.arguments = {12};
    std::vector<std::string> heard;
    auto id = coins.SubscribeStringChanged([&](const std::string& text) { heard.push_back(text); });
    Localization::SelectLocale("JPN");
    Localization::SelectLocale("JPN");  // no change, no news
    // Taken while coins has a subscriber: had it come along, the switch to ENG would put "12
    // coins" in heard twice.
    LocalizedString copy = coins;       // a copy from a template takes no subscribers along
    Localization::SelectLocale("ENG");
    coins.UnsubscribeStringChanged(id);
    Localization::SelectLocale("JPN");
    EXPECT_EQ(heard, (std::vector<std::string>{"12 coins", "12 コイン", "12 coins"}));
    // The copy kept the argument 12 and is read under JPN, the locale selected last.
    EXPECT_EQ(copy.GetLocalizedString(), "12 コイン");
}

TEST_F(Lookups, ASubscriberMayLeaveWhileTheNewsIsTold) {
    LocalizedString first(Localization::kStringTableName, "greeting");
    LocalizedString second(Localization::kStringTableName, "greeting");
    std::vector<std::string> heard;
    // Declared ahead of both subscriptions because the first handler captures it by reference. It
    // gets its real value after that handler has already run once, with "Hello", which does not
    // use it.
    LocalizedString::StringNotice::Id secondId = 0;
    first.SubscribeStringChanged([&](const std::string& text) {
        heard.push_back("first " + text);
        if (text == "こんにちは") second.UnsubscribeStringChanged(secondId);
    });
    secondId =
        second.SubscribeStringChanged([&](const std::string& text) { heard.push_back("second " + text); });
    Localization::SelectLocale("JPN");
    // First is told before second and removes it in the middle of the round, so second must miss
    // this very change and not just the next one.
    EXPECT_EQ(heard, (std::vector<std::string>{"first Hello", "second Hello", "first こんにちは"}));
}

}  // namespace
}  // namespace grue
