/*
 * Checks text from bytes to pixels: UTF-8 decoding, line breaking, box sizes, fallback fonts,
 * emoji, atlas use and typing into an edit box. Small helpers turn a layout or a screenshot into
 * something easy to compare, such as a string with bars between lines, a list of glyphs or a count
 * of pixels. Tests that draw put nodes into the fixture's scene, capture it and read pixels at
 * design coordinates, whose y grows upwards. The edit box tests send input through the director
 * and compare the recorded events in order.
 */
#include <algorithm>
#include <fstream>

#include "engine/SceneFixture.h"
#include "engine/base/Utf8.h"
#include "engine/input/EditBoxNode.h"
#include "engine/text/FontFallback.h"
#include "engine/text/TextNode.h"

namespace moonharbor::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using TextTest = SceneFixture;

/// The text as laid out at size 10, with "|" between its lines.
std::string wrapped(const std::string& text, float width) {
    // A line shows only through the pen height of its letters, so a bar goes in where that height
    // changes. A blank line has no letters and leaves no bar of its own.
    std::u32string lines;
    std::optional<float> baseline;
    for (const auto& letter : TextLayout::of(utf8::decode(text), {10, {width, 0}}).letters) {
        if (baseline && baseline != letter.pen.y) lines += U'|';
        baseline = letter.pen.y;
        lines += letter.character;
    }
    return utf8::encode(lines);
}

std::ptrdiff_t countOf(const Screenshot& shot, Color color) {
    return std::ranges::count(shot.bitmap.pixels, color);
}

/// The pixels of the rows [bottom, top) of the design, from the bottom, that `looks` picks.
std::ptrdiff_t countIn(const Screenshot& shot, float bottom, float top,
                       const std::function<bool(Color)>& looks) {
    // Pixel rows are stored from the top while y counts from the bottom, so the top edge gives the
    // first row. In a bitmap 1920 high at one pixel a unit, 1300 to 1400 means rows 520 up to, but
    // not including, 620. Both edges must lie inside the picture.
    const auto row = [&](float y) { return shot.bitmap.height - static_cast<int>(y * shot.pixelsPerUnit); };
    const auto first = shot.bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row(top)) * shot.bitmap.width;
    const auto last =
        shot.bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row(bottom)) * shot.bitmap.width;
    return std::count_if(first, last, looks);
}

/// Far from any grey: a picture in colour rather than a tinted glyph.
bool isColorful(Color color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b}) > 80;
}

std::vector<GlyphId> glyphsOf(std::u32string_view text) {
    std::vector<GlyphId> glyphs;
    for (const auto& letter : TextLayout::of(text, {40}).letters)
        glyphs.push_back(letter.glyph);
    return glyphs;
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(utf8::decode("aé狼🌙"), U"aé狼🌙");
    EXPECT_EQ(utf8::encode(U"aé狼🌙"), "aé狼🌙");
    // A stray continuation byte, a sequence cut short, an overlong form, a surrogate, a value past
    // U+10FFFF and a byte UTF-8 never uses: each becomes one replacement character whatever its
    // length, and the brackets show that its neighbours survive.
    for (const std::string bad :
         {"\x80", "\xE7\x8B", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(utf8::decode("<" + bad + ">"), U"<\uFFFD>");
    }
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    EXPECT_EQ(wrapped("天黑请闭眼", 30), "天黑请|闭眼");
    // At size 10 three of these characters fit in 30, but a comma may not start a line, so 了 goes
    // down with it.
    EXPECT_EQ(wrapped("天亮了，睁眼", 30), "天亮|了，睁|眼");
    // An opening bracket may not end a line, so it moves down although it would fit; 号 moves down
    // to keep the closing one from starting a line.
    EXPECT_EQ(wrapped("玩家（3号）", 30), "玩家|（3|号）");
    EXPECT_EQ(wrapped("good night wolf", 35), "good|night|wolf");
    EXPECT_EQ(wrapped("1234567", 25), "1234|567");
    EXPECT_EQ(wrapped("狼人", 1), "狼|人");
    // Zero width means no wrapping, and a lone \r, a lone \n and a \r\n pair each end one line.
    EXPECT_EQ(wrapped("一\r二\n三\r\n四", 0), "一|二|三|四");
}

TEST_F(TextTest, TheSizeFollowsTheTextOrItsBox) {
    TextNode text("狼人\r\n\r\n预言家", "", 40);
    // Three characters of 40 make the width, and three lines of 50, the blank one included, make
    // the height. At a width of 80 the last line splits, which gives four lines and 200.
    EXPECT_EQ(text.getContentSize(), (Size{120, 150}));
    text.setDimensions({80, 0});
    EXPECT_EQ(text.getContentSize(), (Size{80, 200}));
    text.setDimensions({300, 20});
    EXPECT_EQ(text.getContentSize(), (Size{300, 20}));

    const auto penOf = [](HAlign horizontal, VAlign vertical) {
        return TextLayout::of(U"狼", {40, {240, 250}, horizontal, vertical}).letters.front().pen;
    };
    const Vec2 start = penOf(HAlign::Left, VAlign::Top);
    // The character takes 40 by 50 of the 240 by 250 box, leaving 200 spare each way. Centring
    // moves the pen by half of that, and the bottom by all of it, downwards as negative y.
    EXPECT_NEAR((penOf(HAlign::Center, VAlign::Middle) - start).x, 100, 1e-3);
    EXPECT_NEAR((penOf(HAlign::Center, VAlign::Middle) - start).y, -100, 1e-3);
    EXPECT_NEAR((penOf(HAlign::Right, VAlign::Bottom) - start).y, -200, 1e-3);
}

TEST_F(TextTest, TheTintReachesTheFillButNotStrokeOrShadow) {
    box(scene(), {0, 0, 1080, 1920}, kWhite);
    const auto text = put<TextNode>(scene(), {100, 100}, "■", "", 200.f);
    text->setColor(kRed);
    text->enableStroke(kBlue, 12);
    text->enableShadow({300, 0}, 0.6f, 0);
    const Screenshot shot = capture();
    // The line is 250 tall at size 200, so its middle lies at 100 + 125 = 225. The points fall on
    // the fill, on the stroke at its left, and on the shadow 300 to the right, where black at 0.6
    // over white leaves 255 x 0.4 = 102.
    EXPECT_THAT(shot.at({200, 225}), Looks(kRed));
    EXPECT_THAT(shot.at({114, 225}), Looks(kBlue));
    EXPECT_THAT(shot.at({500, 225}), Looks(Color{102, 102, 102}));
    EXPECT_EQ(shot.stats.drawCalls, 2);
}

TEST_F(TextTest, TextSurvivesTheAtlasStartingOverAndBadBytesAreVisible) {
    const auto kept = put<TextNode>(scene(), {}, "\xFF", "", 100.f);
    const auto ink = countOf(capture(), kWhite);
    EXPECT_GT(ink, 0);
    // These large glyphs crowd the atlas until it starts over, so the label's glyph has to be put
    // back for the ink to match. The lookup is dereferenced, so the range must hold only
    // characters the font has.
    for (char32_t character = U'一'; character < U'一' + 200; ++character)
        GlyphAtlas::getInstance().get(*Font::getInstance().glyphOf(character), {250});
    EXPECT_EQ(countOf(capture(), kWhite), ink);
}

TEST_F(TextTest, EmojiAndOtherScriptsAreDrawnFromTheFontsThatHaveThem) {
    const GlyphId crossedBox{};
    // One picture each: a family, a skin tone, a flag, a keycap and a variation selector.
    for (const std::u32string_view sequence : {U"👨‍👩‍👧", U"👍🏽", U"🇨🇳", U"1️⃣", U"❤️", U"🐺"}) {
        const std::vector<GlyphId> glyphs = glyphsOf(sequence);
        ASSERT_EQ(glyphs.size(), 1) << utf8::encode(sequence);
        EXPECT_NE(glyphs.front().face, 0);
        EXPECT_NE(glyphs.front(), crossedBox);
        EXPECT_TRUE(Font::getInstance().isColored(glyphs.front().face));
    }
    EXPECT_NE(glyphsOf(U"늑대").front(), crossedBox);
    EXPECT_NE(glyphsOf(U"مرحبا").front().face, 0);
    EXPECT_EQ(glyphsOf(U"\u0378"), std::vector{crossedBox}) << "no font has it";
    EXPECT_EQ(glyphsOf(U"狼1").front(), (GlyphId{0, glyphsOf(U"狼").front().index})) << "the typeface's own";
    // Each family is three people and two joiners, five characters; only one picture fits in 60,
    // so the cut falls between the two.
    EXPECT_EQ(fitLine(U"👨‍👩‍👧👨‍👩‍👧", 40, 60), 5)
        << "a sequence stays whole on a line";
}

TEST_F(TextTest, NamesInTheLivingScriptsDrawWithoutBoxes) {
    // Conjuncts, vowel signs above and below and joined letters, as players' names hold them.
    const std::pair<const char*, std::u32string_view> names[] = {
        {"Devanagari", U"क्षितिज प्रिया"}, {"Bengali", U"রবীন্দ্রনাথ"}, {"Tamil", U"தமிழ்செல்வி"},
        {"Thai", U"สมศักดิ์ น้ำใจ"},         {"Hangul", U"김민준"},     {"Hebrew", U"שָׁלוֹם"},
        {"Arabic", U"محمد علي"},         {"Greek", U"Αλέξανδρος"},  {"Cyrillic", U"Дмитрий Ёлкин"}};
    box(scene(), {0, 0, 1080, 1920}, Color::fromHex(0x27306b));
    float y = 1750;
    for (const auto& [script, name] : names) {
        for (const auto& letter : TextLayout::of(name, {40}).letters) {
            if (letter.character == U' ') continue;
            // A missing glyph skips the test only when no installed font has the character; if one
            // has it, the check below fails instead. Skipping leaves the whole test, so later
            // scripts are left out too.
            if (letter.glyph.index == 0 && !FontFallback().find(std::u32string(1, letter.character), false))
                GTEST_SKIP() << "no font for " << script << " is installed; packages.txt lists one";
            EXPECT_NE(letter.glyph.index, 0) << script << " " << utf8::encode(name);
        }
        const auto label = put<TextNode>(scene(), {40, y}, utf8::encode(name), "", 72.f);
        label->enableStroke(kBlack, 4);
        label->enableShadow({4, -4}, 0.6f, 0);
        y -= 190;
    }
    capture().save("TextScripts");

    // Shaped, not drawn one glyph to a character: conjuncts join, and marks above take no room of their own.
    EXPECT_LT(TextLayout::of(U"क्ष", {40}).letters.size(), 3);
    EXPECT_FLOAT_EQ(measureText(U"กี่", 40), measureText(U"ก", 40));
}

/// Kilobytes of the process's memory that mappings of the file at `path` hold.
long residentKilobytesOf(const std::string& path) {
    // Each mapping in smaps opens with a line ending in its file's path, followed by its counters.
    // The flag is dropped at the first Rss, so the next mapping counts only if it is of the same
    // file, and several mappings of one file add up. A file that is not mapped gives 0.
    std::ifstream maps("/proc/self/smaps");
    long kilobytes = 0;
    bool inFile = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with(path)) {
            inFile = true;
        } else if (line.starts_with("Rss:") && inFile) {
            kilobytes += std::stol(line.substr(4));
            inFile = false;
        }
    }
    return kilobytes;
}

TEST_F(TextTest, FontFilesLetGoOfTheirPagesAndDrawTheSameAfterwards) {
    Font& font = Font::getInstance();
    const std::string typeface = FontFallback().main().path;
    const GlyphId glyphs[] = {*font.glyphOf(U'狼'), glyphsOf(U"🐺").front(), glyphsOf(U"늑").front()};
    const auto draw = [&] {
        std::vector<std::vector<Color>> pictures;
        for (const GlyphId glyph : glyphs)
            pictures.push_back(font.rasterize(glyph, {40, 2}).bitmap.pixels);
        return pictures;
    };
    // Drawing first records the pictures and also brings the font's pages into memory, without
    // which the zero below would prove nothing. The second drawing has to read them back.
    const auto before = draw();
    ASSERT_GT(residentKilobytesOf(typeface), 0);
    font.letGoOfFilePages();
    EXPECT_EQ(residentKilobytesOf(typeface), 0);
    EXPECT_EQ(draw(), before);
    EXPECT_GT(residentKilobytesOf(typeface), 0);
}

TEST_F(TextTest, EmojiKeepTheirColoursAndTheLinesBatching) {
    box(scene(), {0, 0, 1080, 1920}, Color::fromHex(0x27306b));
    const auto plain = put<TextNode>(scene(), {40, 1500}, "狼人 Moonharbor", "", 72.f);
    plain->enableStroke(kBlack, 4);
    plain->enableShadow({4, -4}, 0.6f, 0);
    const int plainCalls = capture().stats.drawCalls;

    const std::pair<const char*, float> labels[] = {
        {"🐺😀狼 Moon", 72},          {"👨‍👩‍👧 👍🏽 🇨🇳 1️⃣ ❤️", 72},
        {"늑대인간 한국어", 72},      {"Ωμέγα Привет مرحبا", 56},
        {"无字\u0378\U0010FFFD", 72}, {"😀", 24}};
    // Labels sit 200 apart from 1300 down to 300, and the rows counted below follow from that: 900
    // is the third label, 300 the sixth.
    float y = 1300;
    for (const auto& [text, size] : labels) {
        const auto label = put<TextNode>(scene(), {40, y}, text, "", size);
        label->setColor(kRed);
        label->enableStroke(kBlack, 4);
        label->enableShadow({4, -4}, 0.6f, 0);
        y -= 200;
    }
    const Screenshot shot = capture();
    shot.save("TextEmoji");
    EXPECT_LE(shot.stats.drawCalls, plainCalls + 1);
    EXPECT_GT(countIn(shot, 1300, 1400, [](Color c) { return isColorful(c) && c.g > 150; }), 400)
        << "the yellow face is not tinted red";
    EXPECT_GT(countIn(shot, 1100, 1200, isColorful), 1500);
    EXPECT_GT(countIn(shot, 900, 1000, [](Color c) { return c == kRed; }), 1000) << "Korean";
    EXPECT_GT(countIn(shot, 300, 340, [](Color c) { return isColorful(c) && c.g > 150; }), 20)
        << "a small one";
}

TEST_F(TextTest, BadTextIsDrawnInBoundedWorkAndAtlasEntries) {
    const std::string letterWithMarks = "a" + [] {
        std::string marks;
        for (int i = 0; i < 100; ++i)
            marks += "\u0301";
        return marks;
    }();
    std::string selectors;
    for (int i = 0; i < 200; ++i)
        selectors += i % 2 ? "\uFE0F" : "\U000E0100";
    for (const std::string& text : {std::string("\xF0\x9F\x90\xFF\xE2\x80"), std::string("\u200D"),
                                    "🐺" + selectors, letterWithMarks, "1" + selectors}) {
        replaceScene();
        // Taken once the old scene is gone and before the label exists, so the difference is what
        // this text adds to the atlas.
        const std::size_t known = GlyphAtlas::getInstance().getGlyphCount();
        const auto label = put<TextNode>(scene(), {100, 900}, text, "", 60.f);
        const auto& letters = TextLayout::of(utf8::decode(text), {60}).letters;
        std::vector<GlyphId> shapes;
        for (const auto& letter : letters) {
            if (std::ranges::find(shapes, letter.glyph) == shapes.end()) shapes.push_back(letter.glyph);
        }
        capture();
        EXPECT_LE(GlyphAtlas::getInstance().getGlyphCount() - known, shapes.size()) << text;
        EXPECT_LE(letters.size(), utf8::decode(text).size()) << text;
        EXPECT_LT(label->getContentSize().width, 400) << text;
    }
}

TEST_F(TextTest, Specimen) {
    box(scene(), {0, 0, 1080, 1920}, Color::fromHex(0x27306b));
    float y = 1800;
    for (const float size : {24.f, 32.f, 44.f, 72.f}) {
        const auto text =
            put<TextNode>(scene(), {40, y}, "天黑请闭眼，狼人请睁眼。Moonharbor 12:30 \xFF", "", size);
        text->setDimensions({1000, 0});
        text->enableShadow({size / 16, -size / 16}, 0.6f, size > 50 ? 6 : 0);
        y -= 200;
    }
    const auto title = put<TextNode>(scene(), {120, 800}, "月汐狼人杀", "", 160.f);
    title->setColor(Color::fromHex(0xffd772));
    title->enableStroke(Color::fromHex(0x4a2410), 10);
    const NodePtr copy = title->clone();
    copy->setPosition({120, 500});
    copy->setRotation(12);
    scene().addChild(copy);
    director().setDisplayStats(true);
    capture();
    const Screenshot shot = capture();
    EXPECT_GT(countOf(shot, Color::fromHex(0xffd772)), 10000);
    shot.save("TextSpecimen");
}

class EditBoxTest : public SceneFixture {
protected:
    EditBoxTest() {
        edit->setHandler([this](EditEvent event) { events.push_back(event); });
    }

    std::shared_ptr<EditBoxNode> edit = put<EditBoxNode>(scene(), {100, 100}, Size{300, 80});
    std::vector<EditEvent> events;
};

using enum EditEvent;

TEST_F(EditBoxTest, TypingComposingAndPastingRespectTheCaretAndTheLimit) {
    edit->setMaxLength(5);
    director().handleText("ignored");
    tapAt({200, 140});
    director().handleComposition("langren");
    // Return during a composition belongs to it: editing goes on and no text is entered.
    director().handleEditKey(EditKey::Return);
    EXPECT_EQ(edit->getText(), "");
    director().handleText("狼人");
    director().handleEditKey(EditKey::Left);
    // The caret stands between 狼 and 人. Two of five places are taken, so with the newline dropped
    // only a, b and 月 get in.
    director().handleText("a\nb月汐");
    EXPECT_EQ(edit->getText(), "狼ab月人");
    // The box is full, so x raises no event. Backspace takes 月, the tap near the left edge puts
    // the caret at the start, and Delete takes 狼; with the two insertions that makes four Changed.
    director().handleText("x");
    director().handleEditKey(EditKey::Backspace);
    tapAt({115, 140});
    director().handleEditKey(EditKey::Delete);
    director().handleEditKey(EditKey::Return);
    EXPECT_EQ(edit->getText(), "ab人");
    EXPECT_THAT(events, ElementsAre(Began, Changed, Changed, Changed, Changed, Ended, Return));
}

TEST_F(EditBoxTest, TheFocusEndsElsewhereOnEscapeAndWithTheBox) {
    scene().onKeyReleased = [](Key) { ADD_FAILURE() << "the key belongs to the box"; };
    // Hiding comes last because nothing shows the box again, and the tap after the loop relies on
    // it being hidden.
    const std::function<void()> endings[] = {
        [&] {
            tapAt({900, 900});
        },
        [&] {
            director().handleKey(Key::R);
            director().handleKey(Key::Escape);
        },
        [&] { edit->setVisible(false); },
    };
    for (const auto& end : endings) {
        events.clear();
        tapAt({200, 140});
        end();
        stepFrame();
        EXPECT_THAT(events, ElementsAre(Began, Ended));
    }
    tapAt({200, 140});
    EXPECT_EQ(director().getFocus(), nullptr);
}

TEST_F(EditBoxTest, ALongTextStaysInsideAndAHandlerMayDestroyTheBox) {
    edit->setText("很长很长很长很长很长很长很长很长");
    tapAt({200, 140});
    director().handleEditKey(EditKey::End);
    const Screenshot shot = capture();
    EXPECT_THAT(shot.at({386, 140}), Looks(kWhite)) << "the caret";
    for (float x = 400; x < 800; x += 2)
        ASSERT_EQ(shot.at({x, 140}), kBlack);

    edit->setHandler([](EditEvent) { replaceScene(); });
    // The test gives up its own pointer and keeps a weak one. Return raises Ended first, so the
    // handler throws the scene away while the box is still handling the key; the box must get
    // through that and be gone afterwards.
    const std::weak_ptr<Node> watched = std::exchange(edit, nullptr);
    director().handleEditKey(EditKey::Return);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace moonharbor::test
