/*
 * Checks the game's real text tables against the code and content that read them. The codes are
 * gathered from the constants, the death message lists and the skin templates, and each must have
 * an English text. English is then the measure for the other languages, which must have the same
 * codes and placeholders. The last tests look at the characters themselves: those gathered for the
 * font atlas, and the punctuation after CJK words.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "content/skins/SkinCatalogue.h"
#include "content/text/DeathMessageCodes.h"
#include "content/text/TextTables.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "player/PlayerModel.h"
#include "state/PlayerSkinTemplates.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

class TextTables : public ::testing::Test {
protected:
    void SetUp() override { RegisterTextTables(); }
    // Dereferences the table without a check, which relies on SetUp having registered it.
    static const LocalizedTable& Strings() { return *Localization::Table(Localization::kStringTableName); }
    testing::TestEngine t;
};

// Every code the game or its content reads must have English words.
std::set<std::string> CodesTheGameReads() {
    // Being a set, it swallows repeated codes, and the count in EnglishHasEveryCodeTheGameReads
    // uses this to notice two sources sharing one.
    std::set<std::string> codes{"skin_total_death_count", kBlankDeathMessage};
    for (int k : {0, 1}) {
        codes.insert("notification_login_title" + std::to_string(k));
        codes.insert("notification_login_text" + std::to_string(k));
    }
    for (int label = 1; label <= 7; ++label) codes.insert("pho_txt_death" + std::to_string(label));
    for (const auto& band : kDistanceDeathMessages) codes.insert({band.pattern1, band.pattern2});
    for (const auto& cause : kCauseDeathMessages) codes.insert(cause.message);
    // Must come before the loop, which finds the skins through the resource folders.
    RegisterSkinTemplates();
    for (const char* folder : {PlayerSkinTemplates::kNormalFolder, PlayerSkinTemplates::kSeasonFolder,
                               PlayerSkinTemplates::kSpecialFolder}) {
        for (const auto& skin : Resources::LoadAll(folder)) {
            const auto* model = skin->GetComponent<PlayerModel>();
            codes.insert({model->name, model->message, model->deathMessage});
        }
    }
    return codes;
}

// Returns a set, so a translation may reorder or repeat its arguments: "{1}/{0}" and "{0} {1} {0}"
// both give {0} and {1}. Braces around anything but digits are not counted.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST_F(TextTables, EnglishHasEveryCodeTheGameReads) {
    std::set<std::string> codes = CodesTheGameReads();
    // Two fixed codes, four for notifications, seven labels, eight distance messages, seven causes
    // and three for each of 56 skins make 196. Adding a skin or message means changing this sum; a
    // lower count can also mean that a code is used twice.
    EXPECT_EQ(codes.size(), 2u + 4u + 7u + 8u + 7u + 56u * 3u);  // no two skins share a code
    for (const std::string& code : codes) EXPECT_TRUE(Strings().Find("ENG", code)) << code;
}

// Runs both ways: the first loop finds English codes a language lacks, the second finds codes it
// has beyond the English ones. A text left empty in English must be empty in the others too, and
// the reverse.
TEST_F(TextTables, EveryLanguageTranslatesExactlyTheEnglishCodesWithTheSameArguments) {
    const auto& english = Strings().EntriesOf("ENG");
    for (const char* locale : {"CHS", "CHT", "JPN"}) {
        const auto& entries = Strings().EntriesOf(locale);
        for (const auto& [code, text] : english) {
            auto it = entries.find(code);
            if (it == entries.end()) {
                ADD_FAILURE() << locale << " lacks " << code;
                continue;
            }
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << locale << " " << code;
            EXPECT_EQ(it->second.empty(), text.empty()) << locale << " " << code;
        }
        for (const auto& [code, text] : entries)
            EXPECT_TRUE(english.contains(code)) << locale << " adds " << code;
    }
}

TEST_F(TextTables, TheFontAtlasSeesEveryLanguagesCharacters) {
    std::string all;
    for (const std::string& text : AllLocalizedTexts()) all += text;
    for (const char* sample : {"格鲁", "格魯", "グルー", "Grue", "简体中文", "繁體中文", "日本語"}) {
        EXPECT_NE(all.find(sample), std::string::npos) << sample;
    }
}

}  // namespace
}  // namespace grue

namespace grue {
namespace {

// After CJK words, questions, exclamations and pauses take the full-width marks (吧？ not 吧?).
TEST(CjkTexts, UseFullWidthPunctuationAfterCjkCharacters) {
    // Works on UTF-8 bytes, not characters: a lead byte E3 to E9 with two more bytes is a
    // character from U+3000 to U+9FFF, followed here by an ASCII mark. The full-width ？ begins
    // with EF and so never matches as that character.
    const std::regex halfWidthAfterCjk(R"([\xE3-\xE9][\x80-\xBF][\x80-\xBF][?!,:;])");
    // The pattern is tried on a wrong and a right sample first, since one that matched nothing
    // would let every table pass. In "CLI11, SDL2" the comma follows a digit and is allowed.
    ASSERT_TRUE(std::regex_search("一起蹦蹦跳跳吧?", halfWidthAfterCjk));
    ASSERT_FALSE(std::regex_search("一起蹦蹦跳跳吧？ CLI11, SDL2", halfWidthAfterCjk));
    for (auto [language, table] : {std::pair{"JPN", StringsJPN()}, std::pair{"CHS", StringsCHS()},
                                   std::pair{"CHT", StringsCHT()}}) {
        for (const TextEntry& entry : table) {
            EXPECT_FALSE(std::regex_search(entry.text, halfWidthAfterCjk)) << language << " " << entry.code;
        }
    }
}

}  // namespace
}  // namespace grue
