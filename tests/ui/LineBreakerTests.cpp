/*
 * Checks where LineBreaker::Break ends its lines in Latin, Japanese and Chinese text. The breaker
 * is handed a measuring function that counts characters, so no font is needed and the expected
 * lines can be counted by hand. One table gives the exact lines for each rule, and a last test
 * checks over several widths that no text is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LineBreaker.h"

namespace grue {
namespace {

// Every character one unit wide, whatever its script, so the widths below count characters.
float Characters(std::string_view s) {
    float n = 0.0f;
    // UTF-8 continuation bytes have the form 10xxxxxx. Counting only the other bytes makes the
    // three bytes of あ one character.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
    return n;
}

std::vector<std::string> Lines(std::string_view text, float width) {
    std::vector<std::string> lines;
    for (std::string_view line : LineBreaker::Break(text, width, Characters)) lines.emplace_back(line);
    return lines;
}

struct BreakCase {
    const char* what;
    const char* text;
    // In characters; 0 turns wrapping off.
    float width;
    std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, FollowsTheRulesOfItsScript) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.what;
}

// In the CLI11 and SDL2 case, 使用：CLI11 fills the width of 8 exactly, but the comma would be ninth
// and may not start a line, so the whole word goes down with it. Tests are named by index because
// gtest allows no spaces in names; the description appears on failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(
        BreakCase{"Latin breaks at spaces and drops them", "hop over the road", 8, {"hop over", "the road"}},
        BreakCase{"no width, no wrapping", "hop over the road", 0, {"hop over the road"}},
        BreakCase{"own line breaks stay, empty lines too", "a\n\nb c", 3, {"a", "", "b c"}},
        BreakCase{"a word wider than the line is cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        BreakCase{"CJK breaks between characters", "あいうえおかき", 3, {"あいう", "えおか", "き"}},
        BreakCase{"a Latin word inside CJK stays whole",
                  "ライブラリCLI11を使用",
                  7,
                  {"ライブラリ", "CLI11を使", "用"}},
        BreakCase{"a closing comma takes the character before it along",
                  "あいう、えお",
                  3,
                  {"あい", "う、え", "お"}},
        BreakCase{"a closing comma after a Latin word takes the word along",
                  "使用：CLI11、SDL2、Bullet",
                  8,
                  {"使用：", "CLI11、", "SDL2、", "Bullet"}},
        BreakCase{"a full stop and a closing quote both stay off the line start",
                  "「あいう。」えお",
                  4,
                  {"「あい", "う。」え", "お"}},
        BreakCase{"an opening bracket goes to the next line with its word",
                  "あいう「えお」",
                  4,
                  {"あいう", "「えお」"}},
        BreakCase{"closing marks hang when nothing can be carried down", "あ。。。い", 1, {"あ。。。", "い"}},
        BreakCase{"full-width question mark after Chinese", "一起蹦蹦跳跳吧？", 7, {"一起蹦蹦跳跳", "吧？"}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::to_string(info.index); });

// Nothing is lost: the lines, with the spaces at the breaks, are the text again.
TEST(LineBreaking, KeepsEveryCharacter) {
    const std::string text = "グルーは泳げない。知ってた？ Grue can't swim, did you know? 格鲁不会游泳。";
    // The text has 53 characters, so even a width of 40 has to break it, while 1 cuts through
    // words.
    for (float width : {1.0f, 2.0f, 5.0f, 9.0f, 40.0f}) {
        std::string joined;
        for (const std::string& line : Lines(text, width)) joined += line;
        std::string compact = text;
        // Breaks drop spaces, so both sides are compared without them; everything else must match
        // in order.
        std::erase(compact, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, compact) << width;
    }
}

}  // namespace
}  // namespace grue
