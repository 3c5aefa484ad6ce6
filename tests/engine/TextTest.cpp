#include <algorithm>

#include "engine/SceneFixture.h"
#include "engine/base/Utf8.h"
#include "engine/input/EditBoxNode.h"
#include "engine/text/TextNode.h"

namespace moonharbor::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using TextTest = SceneFixture;

/// The text as laid out at size 10, with "|" between its lines.
std::string wrapped(const std::string& text, float width) {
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

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(utf8::decode("aé狼🌙"), U"aé狼🌙");
    EXPECT_EQ(utf8::encode(U"aé狼🌙"), "aé狼🌙");
    for (const std::string bad :
         {"\x80", "\xE7\x8B", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(utf8::decode("<" + bad + ">"), U"<\uFFFD>");
    }
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    EXPECT_EQ(wrapped("天黑请闭眼", 30), "天黑请|闭眼");
    EXPECT_EQ(wrapped("天亮了，睁眼", 30), "天亮|了，睁|眼");
    EXPECT_EQ(wrapped("玩家（3号）", 30), "玩家|（3|号）");
    EXPECT_EQ(wrapped("good night wolf", 35), "good|night|wolf");
    EXPECT_EQ(wrapped("1234567", 25), "1234|567");
    EXPECT_EQ(wrapped("狼人", 1), "狼|人");
    EXPECT_EQ(wrapped("一\r二\n三\r\n四", 0), "一|二|三|四");
}

TEST_F(TextTest, TheSizeFollowsTheTextOrItsBox) {
    TextNode text("狼人\r\n\r\n预言家", "", 40);
    EXPECT_EQ(text.getContentSize(), (Size{120, 150}));
    text.setDimensions({80, 0});
    EXPECT_EQ(text.getContentSize(), (Size{80, 200}));
    text.setDimensions({300, 20});
    EXPECT_EQ(text.getContentSize(), (Size{300, 20}));

    const auto penOf = [](HAlign horizontal, VAlign vertical) {
        return TextLayout::of(U"狼", {40, {240, 250}, horizontal, vertical}).letters.front().pen;
    };
    const Vec2 start = penOf(HAlign::Left, VAlign::Top);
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
    EXPECT_THAT(shot.at({200, 225}), Looks(kRed));
    EXPECT_THAT(shot.at({114, 225}), Looks(kBlue));
    EXPECT_THAT(shot.at({500, 225}), Looks(Color{102, 102, 102}));
    EXPECT_EQ(shot.stats.drawCalls, 2);
}

TEST_F(TextTest, TextSurvivesTheAtlasStartingOverAndBadBytesAreVisible) {
    const auto kept = put<TextNode>(scene(), {}, "\xFF", "", 100.f);
    const auto ink = countOf(capture(), kWhite);
    EXPECT_GT(ink, 0);
    for (char32_t character = U'一'; character < U'一' + 200; ++character)
        GlyphAtlas::getInstance().get(character, {250});
    EXPECT_EQ(countOf(capture(), kWhite), ink);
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
    director().handleEditKey(EditKey::Return);
    EXPECT_EQ(edit->getText(), "");
    director().handleText("狼人");
    director().handleEditKey(EditKey::Left);
    director().handleText("a\nb月汐");
    EXPECT_EQ(edit->getText(), "狼ab月人");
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
    const std::weak_ptr<Node> watched = std::exchange(edit, nullptr);
    director().handleEditKey(EditKey::Return);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace moonharbor::test
