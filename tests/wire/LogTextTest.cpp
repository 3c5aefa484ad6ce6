/*
 * Checks how text is prepared for the log: loggable takes one text, loggableLine a finished line,
 * and describe a whole packet. What could break or reorder a line is written as an escape, and
 * what is too long is cut and ends with its original size.
 */
#include <gmock/gmock.h>

#include "wire/LogText.h"
#include "wire/Packet.h"

namespace moonharbor::test {
namespace {

using namespace std::string_literals;
using wire::loggable;
using wire::loggableLine;

// Bytes that are not valid UTF-8 are escaped one by one, among them overlong forms, surrogates and
// values past U+10FFFF, while U+10FFFF itself stays. The limit counts escaped bytes: 159 letters
// and a line break are 160 bytes, but the escape makes them 161, so the text is cut.
TEST(LogTextTest, ATextGoesIntoTheLogOnOneLineAndShort) {
    struct Case {
        std::string text;
        std::string logged;
    } cases[] = {
        {"月汐旅人 🐺", "月汐旅人 🐺"},
        {"Ann\nrecv:\tfake\r", "Ann\\nrecv:\\tfake\\r"},
        {"\x01\x7F\x1B[2J", "\\x01\\x7f\\x1b[2J"},
        {"a\u202Eb\u2066c\u0085", "a\\u{202e}b\\u{2066}c\\u{85}"},
        {"a\u2028b\u2029c\u200Ed\u200Fe\u061Cf", "a\\u{2028}b\\u{2029}c\\u{200e}d\\u{200f}e\\u{61c}f"},
        {"\xC0\xAF|\xE0\x80\xAF|\xF0\x80\x80\xAF", "\\xc0\\xaf|\\xe0\\x80\\xaf|\\xf0\\x80\\x80\\xaf"},
        {"\xED\xA0\x80|\xF4\x90\x80\x80|\xF8\x88", "\\xed\\xa0\\x80|\\xf4\\x90\\x80\\x80|\\xf8\\x88"},
        {"\xE6\x9C|\x80|\xE6\x9C", "\\xe6\\x9c|\\x80|\\xe6\\x9c"},
        {"\0"s + "\xF4\x8F\xBF\xBF", "\\x00\xF4\x8F\xBF\xBF"},
        {std::string(1 << 20, 'W'), std::string(wire::kLoggedBytes, 'W') + "…(1048576 bytes)"},
        {std::string(wire::kLoggedBytes - 1, 'x') + "名",
         std::string(wire::kLoggedBytes - 1, 'x') + "…(162 bytes)"},
        {std::string(wire::kLoggedBytes - 1, 'x') + "\n",
         std::string(wire::kLoggedBytes - 1, 'x') + "…(160 bytes)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loggable(c.text), c.logged);
        // What is escaped once is not escaped again when its line is written.
        EXPECT_EQ(loggableLine(c.logged), c.logged);
    }
}

TEST(LogTextTest, ALineKeepsItsTabsAndIsCutAfterAFewKilobytes) {
    EXPECT_EQ(loggableLine("recv:\t10185\tp1\n\x1B"), "recv:\t10185\tp1\\n\\x1b");
    // An escape takes two bytes, so an even limit is met exactly; the ending counts the raw bytes,
    // not the escaped ones.
    std::string escapes;
    while (escapes.size() < wire::kLoggedLineBytes)
        escapes += "\\n";
    EXPECT_EQ(loggableLine(std::string(1 << 20, '\n')), escapes + "…(1048576 bytes)");
}

TEST(LogTextTest, APacketsTextsAreLoggedSoToo) {
    const wire::Packet packet{10103, {std::string("p2"), std::string("a\nb") + std::string(100'000, 'x')}};
    const std::string line = wire::describe(packet);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_LT(line.size(), 300u);
    // The tab between two fields stays, but the line break within a text is escaped.
    EXPECT_THAT(line, ::testing::HasSubstr("p2\ta\\nbxx"));
}

}  // namespace
}  // namespace moonharbor::test
