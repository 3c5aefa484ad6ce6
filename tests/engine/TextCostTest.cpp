// Text from outside costs what it shows: layout walks a text once, a fallback is searched for once, a cluster
// draws a bounded number of glyphs, and what Unicode says to ignore draws nothing.

#include "engine/SceneFixture.h"
#include "engine/base/Utf8.h"
#include "engine/text/RichTextNode.h"
#include "engine/text/TextNode.h"
#include "support/engine/Repeated.h"

namespace moonharbor::test {
namespace {

using namespace engine;
using TextCostTest = SceneFixture;

TEST_F(TextCostTest, AParagraphOfManyLinesIsShapedOnceAndWalkedOnce) {
    // One cluster a line: finding each line's glyphs from the paragraph's start would take minutes here.
    constexpr std::size_t kClusters = 300'000;
    const TextLayout layout = TextLayout::of(repeated(U"狼", kClusters), {10, {10, 0}});
    ASSERT_EQ(layout.letters.size(), kClusters);
    EXPECT_FLOAT_EQ(layout.size.height, kClusters * 10 * kLineHeight);
    EXPECT_FLOAT_EQ(layout.letters.back().pen.x, 0);
    EXPECT_NEAR(layout.letters.front().pen.y - layout.letters.back().pen.y,
                (kClusters - 1) * 10 * kLineHeight, 1);

    // A run in another script: one shaping for the paragraph, and for a rich text's run, however many lines.
    Font& font = Font::getInstance();
    const std::u32string arabic = repeated(U"مرحبا", 2000);
    const std::size_t before = font.getWork().shapings;
    const TextLayout wrapped = TextLayout::of(arabic, {20, {100, 0}});
    EXPECT_GT(wrapped.size.height, 100 * 20 * kLineHeight);
    EXPECT_EQ(font.getWork().shapings - before, 1);

    const auto rich = put<RichTextNode>(scene(), {});
    rich->setContentSize({100, 0});
    const std::size_t beforeRich = font.getWork().shapings;
    rich->setElements({RichTextNode::Text{utf8::encode(arabic), "", 20, {}}});
    const std::size_t lines = rich->getChildren().size();
    EXPECT_GT(lines, 100);
    EXPECT_LE(font.getWork().shapings - beforeRich, 1 + 2 * lines)
        << "the run once, and on each line its first character measured and its piece laid out";
}

TEST_F(TextCostTest, TheFallbackOfAClusterIsSearchedForOnce) {
    Font& font = Font::getInstance();
    const std::u32string names = U"👍🏽👨‍👩‍👧🇨🇳1️⃣";
    TextLayout::of(names, {40});
    const std::size_t searches = font.getWork().searches;
    const TextLayout again = TextLayout::of(repeated(names, 1000), {40, {200, 0}});
    EXPECT_EQ(font.getWork().searches, searches);
    EXPECT_EQ(again.letters.size(), 4000);
}

TEST_F(TextCostTest, MarksPastAClustersBoundDrawNothingAndTakeNoRoom) {
    // A cluster draws its first 16 characters.
    const std::pair<std::u32string, std::u32string> runs[] = {{U"a", U"\u0301"},    {U"", U"\u0301"},
                                                              {U"🐺", U"\uFE0F"},   {U"👍", U"🏽"},
                                                              {U"👨", U"\u200D👨"}, {U"क", U"\u093F"}};
    for (const auto& [base, extender] : runs) {
        const std::u32string cluster = base + repeated(extender, 100'000);
        const std::u32string text = cluster + U"b";
        const std::u32string drawn = cluster.substr(0, 16) + U"b";
        const TextLayout layout = TextLayout::of(text, {40, {400, 0}});
        const TextLayout expected = TextLayout::of(drawn, {40, {400, 0}});
        ASSERT_EQ(layout.letters.size(), expected.letters.size()) << utf8::encode(drawn);
        EXPECT_EQ(layout.size, expected.size) << utf8::encode(drawn);
        for (std::size_t i = 0; i < layout.letters.size(); ++i) {
            EXPECT_EQ(layout.letters[i].glyph, expected.letters[i].glyph) << utf8::encode(drawn);
            EXPECT_EQ(layout.letters[i].pen, expected.letters[i].pen) << utf8::encode(drawn);
        }
        EXPECT_FLOAT_EQ(measureText(text, 40), measureText(drawn, 40));
        EXPECT_EQ(fitLine(text, 40, 1), text.size() - 1) << "no line breaks inside a cluster";
    }

    // Whole sequences of many characters are kept whole: a family with skin tones (its people one by one, as
    // the emoji font has no picture of them together) and a tag flag.
    for (const auto& [sequence, pictures] : {std::pair{U"👨🏻‍👩🏻‍👧🏻‍👦🏻", 4},
                                             std::pair{U"🏴󠁧󠁢󠁳󠁣󠁴󠁿", 1}}) {
        const std::u32string_view text = sequence;
        const TextLayout layout = TextLayout::of(text, {40});
        ASSERT_EQ(layout.letters.size(), pictures) << utf8::encode(text);
        for (const auto& letter : layout.letters)
            EXPECT_TRUE(letter.glyph.index != 0 && Font::getInstance().isColored(letter.glyph.face));
        EXPECT_EQ(fitLine(text, 40, 1), text.size()) << "one cluster";
    }
}

TEST_F(TextCostTest, ControlsAndDirectionOverridesDrawNothingInAnyFont) {
    const std::u32string invisible =
        U"\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069\u200E\u200F"
        U"\u2060\u2061\u2064\u180E\uFEFF\u0085\u009B\u00AD\u034F";
    for (const std::u32string_view around : {U"ab", U"狼人", U"👍🐺", U"שלום"}) {
        const std::u32string plain(around);
        std::u32string marked(1, invisible.back());
        for (std::size_t i = 0; i < plain.size(); ++i)
            marked += plain.substr(i, 1) + invisible;
        const TextLayout shown = TextLayout::of(marked, {40});
        const TextLayout expected = TextLayout::of(plain, {40});
        ASSERT_EQ(shown.letters.size(), expected.letters.size()) << utf8::encode(plain);
        for (std::size_t i = 0; i < shown.letters.size(); ++i)
            EXPECT_EQ(shown.letters[i].glyph, expected.letters[i].glyph) << utf8::encode(plain);
        EXPECT_NEAR(shown.size.width, expected.size.width, 0.01) << utf8::encode(plain);
    }
}

}  // namespace
}  // namespace moonharbor::test
