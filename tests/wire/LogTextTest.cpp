#include <gmock/gmock.h>

#include "wire/LogText.h"
#include "wire/Packet.h"

namespace moonharbor::test {
namespace {

using wire::loggable;

TEST(LogTextTest, ATextGoesIntoTheLogOnOneLineAndShort) {
    struct Case {
        std::string text;
        std::string logged;
    } cases[] = {
        {"月汐旅人", "月汐旅人"},
        {"Ann\nrecv:\tfake\r", "Ann\\nrecv:\\tfake\\r"},
        {"\x01\x7F", "\\x01\\x7f"},
        {"a\u202Eb\u2066c\u0085", "a\\u{202e}b\\u{2066}c\\u{85}"},
        {std::string(1 << 20, 'W'), std::string(wire::kLoggedBytes, 'W') + "…(1048576 bytes)"},
        {std::string(wire::kLoggedBytes - 1, 'x') + "名",
         std::string(wire::kLoggedBytes - 1, 'x') + "…(162 bytes)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loggable(c.text), c.logged);
}

TEST(LogTextTest, APacketsTextsAreLoggedSoToo) {
    const wire::Packet packet{10103, {std::string("p2"), std::string("a\nb") + std::string(100'000, 'x')}};
    const std::string line = wire::describe(packet);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_LT(line.size(), 300u);
    EXPECT_THAT(line, ::testing::HasSubstr("p2\ta\\nbxx"));
}

}  // namespace
}  // namespace moonharbor::test
