#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace grue {
namespace {

// Whatever bytes a stored record holds, the log keeps valid text of bounded length: the
// history is read into reports, which must stay writable, and it must not multiply a
// megabyte-long string five thousand times.
TEST(LogHistory, KeepsValidUtf8LinesOfBoundedLength) {
    LogCapture capture;
    Log::Message("coins \xff\xfe ok \xe2\x82 \xc3\xa9");
    Log::Message(std::string(4 * 1024 * 1024, 'x') + "\xe2\x82\xac");
    Log::Message(std::string(40000, 'a') + "\xe2\x82\xac" + std::string(10, 'b'));
    const auto texts = capture.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "coins \xEF\xBF\xBD\xEF\xBF\xBD ok \xEF\xBF\xBD\xEF\xBF\xBD \xc3\xa9");
    for (const std::string& text : texts) {
        EXPECT_TRUE(IsValidUtf8(text));
        EXPECT_LE(text.size(), 32u * 1024u);
    }
    EXPECT_TRUE(texts[1].ends_with("x [...]"));
}

TEST(Utf8, ValidSequencesPassAndEveryOtherByteIsReplaced) {
    struct Case {
        std::string text;
        bool valid;
    };
    for (const Case& c : {Case{"plain", true}, Case{"\xe9\x9f\xb3\xe9\x87\x8f", true}, Case{"\xf0\x9f\x90\xb8", true},
                          Case{"\xc0\xaf", false},              // overlong
                          Case{"\xed\xa0\x80", false},          // a surrogate
                          Case{"\xf4\x90\x80\x80", false},      // past U+10FFFF
                          Case{"\xe9\x9f", false},              // cut short
                          Case{"\x80", false}}) {
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
        EXPECT_TRUE(IsValidUtf8(ValidUtf8(c.text)));
        if (c.valid) EXPECT_EQ(ValidUtf8(c.text), c.text);
    }
    EXPECT_EQ(Utf8Prefix("a\xe9\x9f\xb3", 3), "a") << "a character is never cut in two";
}

}  // namespace
}  // namespace grue
