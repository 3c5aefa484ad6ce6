/*
 * Runs a table of texts through one SensitiveFilter and checks that the masking and the yes-or-no
 * answer agree.
 */
#include <gmock/gmock.h>

#include "modules/master/SensitiveFilter.h"

namespace moonharbor::test {
namespace {

TEST(SensitiveFilterTest, MasksWhatOneWalkWithoutBacktrackingFinds) {
    constexpr std::string_view kWords[] = {"", "AB", "ABC", "XYZ", "YQ", "赌博", "a.*"};
    const SensitiveFilter filter(kWords);
    // In "XYQ" the walk follows XYZ up to Y, fails at Q and does not go back to try YQ. In "XYQ
    // YQ" the second YQ is found, and then the first is masked as well. "a.*" is matched
    // literally, so the b after it stays, and its three characters become two stars.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"不要赌博啊赌博", "不要**啊**"},
                                                         {"ABC", "**C"},
                                                         {"XYQ", "XYQ"},
                                                         {"XYQ YQ", "X** **"},
                                                         {"AAB", "A**"},
                                                         {"赌南", "赌南"},
                                                         {"a.*b", "**b"}};
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(filter.filterSensitiveWord(text), masked);
        EXPECT_EQ(filter.hasSensitiveWord(text), masked != text) << text;
    }
}

}  // namespace
}  // namespace moonharbor::test
