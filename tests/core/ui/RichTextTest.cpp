#include <fmt/core.h>

#include "core/base/LayerColor.h"
#include "core/ui/RichText.h"
#include "core/ui/RichText2.h"
#include "core/utils/Decorations.h"
#include "engine/scene/SpriteNode.h"
#include "engine/text/TextNode.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;

class RichTextTest : public UiTest {
protected:
    // The path in picture is ready here because member initialisers run before the constructor's
    // body.
    RichTextTest() { engine::Bitmap::filled(40, 60, {}).savePng(picture); }

    /// Every text and picture as "what x,y", with the colour after a text that is not white.
    static std::vector<std::string> piecesOf(const engine::Node& node) {
        std::vector<std::string> pieces;
        // Adding 0 below turns a coordinate of -0.0 into 0.0, which would otherwise print as "-0"
        // and fail the comparison.
        const Vec2 at = node.convertToWorldSpace({});
        const auto* sprite = dynamic_cast<const engine::SpriteNode*>(&node);
        if (sprite && sprite->getTexture())
            pieces.push_back(fmt::format("picture {},{}", at.x + 0, at.y + 0));
        if (const auto* text = dynamic_cast<const engine::TextNode*>(&node)) {
            const Color color = text->getColor();
            pieces.push_back(
                fmt::format("{} {},{}", text->getString(), at.x + 0, at.y + 0) +
                (color == Color{} ? "" : fmt::format(" #{:02x}{:02x}{:02x}", color.r, color.g, color.b)));
        }
        for (const auto& child : node.getChildren()) {
            for (auto& piece : piecesOf(*child))
                pieces.push_back(std::move(piece));
        }
        return pieces;
    }

    // With a width of 100 and x at 50 the first piece is expected at x 0, so the text is centred
    // on its position and hangs down from it.
    static std::vector<std::string> html(const std::string& markup) {
        const auto text = make<RichText>();
        text->setContentSize({100, 0});
        text->setPosition(50, 0);
        text->setColor({38, 11, 11});
        text->setString(markup);
        return piecesOf(text->node());
    }

    std::vector<std::string> tagged(const std::string& markup) {
        own->setString(markup);
        return piecesOf(own->node());
    }

    std::string picture = tempDir().path() + "picture.png";
    std::shared_ptr<RichText2> own = make<RichText2>();
};

// 请闭眼 ends exactly at 100, so 了 wraps and stays red. Lines of size 40 are 50 high, which takes the
// second paragraph from -50 to -100 and -150.
TEST_F(RichTextTest, HtmlInheritsSizeAndColourAndBreaksAfterParagraphs) {
    EXPECT_THAT(html("<p>天黑<font color='255,0,0'>请闭眼了</font></p><p size=40><a>狼</a><br>人</p>"),
                ElementsAre("天黑 0,-25 #260b0b", "请闭眼 40,-25 #ff0000", "了 0,-50 #ff0000",
                            "狼 0,-100 #260b0b", "人 0,-150 #260b0b"));
}

// Neither 散 nor 粗 is expected, and the absent picture takes no room. An unreadable colour or size
// leaves the inherited one in force.
TEST_F(RichTextTest, HtmlShowsWhatCanBeRead) {
    EXPECT_THAT(html("散<b>粗<i><img src='" + picture +
                     "'></i></b><img src='none.png'><font color='red' size='x'>&lt;狼"),
                ElementsAre("picture 0,-60", "<狼 40,-60 #260b0b"));
}

TEST_F(RichTextTest, TaggedTextWrapsAtItsWidthAndStandsUpWhenReversed) {
    own->setTextWidth(50);
    own->setVerticalSpace(5);
    // 预言 takes 24 from x 20, and 家 would end at 56, past 50. 大 does not fit at size 60 and is left
    // out, yet 巫 still starts a new line.
    EXPECT_THAT(
        tagged("狼<font size='12' color='255,0,0'>预言家</font><br></br>民<font size='60'>大</font>巫"),
        ElementsAre("狼 0,-25", "预言 20,-25 #ff0000", "家 0,-45 #ff0000", "民 0,-75", "巫 0,-105"));
    // Lines of 25, 15, 25 and 25 with three gaps of 5 make 105.
    EXPECT_EQ(own->getContentSize(), (Size{50, 105}));
    own->reverse();
    EXPECT_EQ(piecesOf(own->node()).back(), "巫 0,0");
}

TEST_F(RichTextTest, APictureThatWrapsGetsALineOfItsOwnHeight) {
    own->setTextWidth(70);
    // The picture would reach 80, past 70, so it wraps and its line is 60 high: -25 - 60 = -85.
    EXPECT_THAT(tagged("狼人<img src='" + picture + "'></img>杀手"),
                ElementsAre("狼人 0,-25", "picture 0,-85", "杀 42,-85", "手 0,-110"));
    EXPECT_EQ(own->getContentSize().height, 110);
}

TEST_F(RichTextTest, UnclosedTagsAreTextAndUnknownOnesAreDropped) {
    // With no text width set, everything stays on one line at y 0 and the height is 0.
    EXPECT_THAT(tagged("<br><u>丢</u>"), ElementsAre("<br> 0,0"));
    EXPECT_THAT(tagged("狼<img src='" + picture + "' scale='0.5'></img>人<"),
                ElementsAre("狼 0,0", "picture 20,0", "人< 40,0"));
    EXPECT_EQ(own->getContentSize().height, 0);
}

TEST_F(RichTextTest, BothKindsOnScreen) {
    open<LayerColor>("night", Color::fromHex(0x1b2150), Size{1080, 1920});
    auto& page = open<RichText>();
    page.setContentSize({900, 0});
    page.setPosition(540, 1700);
    page.setColor({235, 230, 255});
    page.setVerticalSpace(14);
    page.setString(
        "<p size=72 color='255,215,114'>游戏规则</p><p size=44>每个夜晚，<font "
        "color='255,110,100'>狼人</font>"
        "共同选择一名玩家；<font color='130,210,255' "
        "size=56>预言家</font>可以查验一人的身份。<br>天亮后投票。</p>");

    auto& label = open<Label>(labelSkin("story", "", 44));
    label.setDimensions(900, 200);
    label.setPosition(90, 800);
    auto& story = Common::createRichText(label, 44, {235, 230, 255});
    story.setString(
        "昨夜<font size='64' color='255,215,114'>平安夜</font>，没有人倒下。<br></br>"
        "请从<font color='130,210,255'>3号玩家</font>开始，按顺序依次发言，每人六十秒。");
    EXPECT_EQ(shown("story"), nullptr);
    // The rich text takes the place of the label and starts at its top edge, 800 + 200.
    EXPECT_EQ(story.getPosition(), (Vec2{90, 1000}));
    // One line of size 64 is 80 high and two of size 44 are 55 each, together 190.
    EXPECT_EQ(story.getContentSize(), (Size{900, 190}));
    saveScreen("RichText");
}

}  // namespace
}  // namespace moonharbor::test
