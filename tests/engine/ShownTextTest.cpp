/*
 * Checks how text from outside is made fit to show: split into whole clusters, tidied and bounded,
 * then cut or set smaller to suit a space. The cluster and shownText() tests need no engine,
 * whereas those that measure text run on the scene fixture. Throughout, an ellipsis marks a cut,
 * and a cut must never fall inside a cluster.
 */
#include <string>

#include "engine/SceneFixture.h"
#include "engine/base/Utf8.h"
#include "engine/text/Ellipsis.h"
#include "engine/text/Graphemes.h"
#include "engine/text/Paragraph.h"
#include "engine/text/ShownText.h"
#include "engine/text/TextLayout.h"
#include "support/engine/Repeated.h"

namespace moonharbor::test {
namespace {

using namespace engine;

TEST(GraphemesTest, EmojiSequencesFlagsAndMarksAreOneClusterEach) {
    const std::u32string text = utf8::decode("a\u0301👨‍👩‍👧🇨🇳🇯🇵🇺🇸e");
    std::vector<std::size_t> ends;
    for (std::size_t start = 0; start < text.size(); start = graphemes::next(text, start))
        ends.push_back(graphemes::next(text, start));
    // Ends are counted in code points. The accented letter takes two, the family five (three
    // people and two joiners), each flag two and the last letter one.
    EXPECT_THAT(ends, ::testing::ElementsAre(2, 7, 9, 11, 13, 14));
    EXPECT_EQ(graphemes::count(text), 6u);
    EXPECT_EQ(graphemes::previous(text, 11), 9u);  // the second flag, not its second letter
    EXPECT_EQ(graphemes::startOf(text, 10), 9u);
    EXPECT_EQ(graphemes::prefix(text, 2), 7u);
    // Asking for more clusters than there are gives the whole length instead of failing.
    EXPECT_EQ(graphemes::prefix(text, 99), text.size());
}

TEST(ShownTextTest, NamesAreBoundedToWhatAPlaceShows) {
    struct Case {
        std::string name;
        std::string shown;
    } cases[] = {
        {"月汐旅人", "月汐旅人"},
        {"Ann\nBob\r\n\u202Eevil\u202C", "Ann Bob evil"},
        {"\u2066\u200Fx\x01\x7F\u2069y", "xy"},
        {"  tab\there  ", "tab here"},
        {"a" + repeated("\u0301", 499'000), "a\u0301\u0301\u0301\u0301…"},
        {"\xff\xfe" + std::string("ok"), "\uFFFD\uFFFDok"},
        {repeated("\xff", 1 << 20), repeated("\uFFFD", 32) + "…"},
        {repeated("名", 40), repeated("名", 32) + "…"},
        {"👨🏻‍👩🏻‍👧🏻‍👦🏻", "👨🏻‍👩🏻‍👧🏻‍👦🏻"},
    };
    // A name becomes one line: breaks and tabs turn into single spaces, and direction marks and
    // control characters vanish. At most 32 clusters remain, with no more than four marks piled on
    // a letter, though a long joined emoji stays whole. Each invalid byte becomes one replacement
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(shownText(c.name, kNameBounds), c.shown) << c.name.substr(0, 40);
}

TEST(ShownTextTest, AParagraphKeepsAFewLinesAndAtMostOneBlankLineInARow) {
    struct Case {
        std::string text;
        TextBounds bounds;
        std::string shown;
    } cases[] = {
        {"维护公告\r\n\r\n今晚\t维护\r\n", {40, 6}, "维护公告\n\n今晚 维护"},
        {"a\n\n\n\n\nb\rc", {40, 6}, "a\n\nb\nc"},
        {"\u2028x\u2029y\u0085\u202Ez\x1b[2J", {40, 6}, "x\ny\nz[2J"},
        {"\n\n  notice \t\n", {40, 6}, "notice"},
        {repeated("行\n", 1000), {12, 3}, "行\n行\n行 行 行 行…"},
        {repeated("e\u0301\n\u202E", 100'000), {4, 4}, "e\u0301\ne\u0301…"},
        {repeated("月", 1 << 20), kMessageBounds, repeated("月", 400) + "…"},
    };
    // The bounds are clusters, then lines. Breaks and spaces count as clusters too, and breaks
    // past the last allowed line become spaces. With {12, 3} the twelfth cluster is a space, which
    // is dropped before the ellipsis, so eleven remain.
    for (const Case& c : cases)
        EXPECT_EQ(shownText(c.text, c.bounds), c.shown) << c.text.substr(0, 40);
}

using EllipsisTest = SceneFixture;

TEST_F(EllipsisTest, AWideTextIsCutAfterAWholeClusterAndFits) {
    const std::u32string fits = U"月汐";
    EXPECT_EQ(ellipsized(fits, 30, 200), fits);

    const std::u32string family = utf8::decode(repeated("👨‍👩‍👧", 20));
    for (const float width : {30.f, 75.f, 200.f, 333.f}) {
        const std::u32string cut = ellipsized(family, 30, width);
        ASSERT_TRUE(cut.ends_with(U"…"));
        EXPECT_LE(measureText(cut, 30), width);
        // Each family is five code points, so what precedes the ellipsis must be a multiple of
        // five. Zero passes as well, when not even one family fits.
        EXPECT_EQ((cut.size() - 1) % 5, 0u) << "a family was split at width " << width;
    }
    // The width has room for the space, but the space before an ellipsis is dropped all the same.
    EXPECT_EQ(ellipsized(U"Lorem ipsum dolor", 30, measureText(U"Lorem …", 30)), U"Lorem…");
}

using ParagraphTest = SceneFixture;

TEST_F(ParagraphTest, ATallTextIsSetSmallerDownToItsLeastSizeAndThenCutAfterItsLastWholeLine) {
    constexpr Size kBox{400, 200};
    struct Case {
        std::u32string text;
        float size;
        bool cut;
    } cases[] = {
        {U"月汐港今晚维护", 36, false},
        {repeated(U"月", 60), 32, false},  // twelve to a line, five lines
        {U"维护\n\n" + repeated(U"月", 39), 30, false},
        {repeated(U"w", 5000), 28, true},
        {repeated(U"👨‍👩‍👧", 400), 28, true},
        {repeated(U"港 ", 40) + U"\n" + repeated(U"月", 200), 28, true},
    };
    for (const Case& c : cases) {
        const FittedText fitted = fitParagraph(c.text, 36, 28, kBox);
        const std::string what = utf8::encode(c.text.substr(0, 12));
        EXPECT_EQ(fitted.fontSize, c.size) << what;
        EXPECT_EQ(fitted.text.ends_with(U"…"), c.cut) << what;
        const std::u32string_view kept =
            std::u32string_view(fitted.text).substr(0, fitted.text.size() - c.cut);
        EXPECT_TRUE(c.text.starts_with(kept)) << what;

        const TextLayout layout = TextLayout::of(fitted.text, {fitted.fontSize, {kBox.width, 0}});
        EXPECT_EQ(layout.size.height, fitted.height) << what;
        EXPECT_LE(layout.size.height, kBox.height) << what;
        // A cut text must leave less than one line of the box unused, or it was cut too early. For
        // an uncut text the bound falls to zero, so any height above that will do.
        EXPECT_GT(layout.size.height, kBox.height - (c.cut ? fitted.fontSize * kLineHeight : kBox.height))
            << what;
    }
}

}  // namespace
}  // namespace moonharbor::test
