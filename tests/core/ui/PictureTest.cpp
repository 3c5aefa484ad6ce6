/*
 * Builds single pictures from a list of layout states and checks which frame, position and size
 * each state gives. The fixture loads the sheet into the scene first, so frames can be looked up
 * by name and compared with what the node shows. Failed loads are checked as well, for what they
 * leave unchanged.
 */
#include <fmt/core.h>

#include "core/base/Sprite.h"
#include "core/ui/Controls.h"
#include "engine/scene/SpriteNode.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

struct PictureTest : UiTest {
    PictureTest() { scene().addSpriteFrames("res/common/Tips.plist"); }

    template <class Leaf>
    Leaf& build(const char* states) {
        // The name includes the scene's child count, so that two leaves built in one test do not
        // share a name.
        return open<Leaf>(skin(fmt::format(
            R"({{"name": "leaf{}", "type": "Image", "x": 10, "y": 20, "width": 200, "height": 100, "states": [{}]}})",
            scene().getChildrenCount(), states)));
    }

    static bool shows(const Image& image, const engine::SpriteFrame& frame) {
        // The cast is unchecked, so the image's node must be a SpriteNode.
        return static_cast<engine::SpriteNode&>(image.node()).getSpriteFrame() == frame;
    }
};

TEST_F(PictureTest, AStateIsFoundByItsNameOrElseByItsPosition) {
    auto& named = build<Image>(
        R"({"source": "Tips_okd", "state": "down", "y": 3}, {"source": "Tips_ok", "state": "normal"})");
    EXPECT_TRUE(shows(named, frameNamed("Tips_ok")));
    EXPECT_TRUE(named.setState(State::Down));
    EXPECT_TRUE(shows(named, frameNamed("Tips_okd")));
    EXPECT_EQ(named.getPosition(), (Vec2{10, 20}));

    auto& unnamed = build<Image>(R"({"source": "Tips_ok"}, {"source": "Tips_okd"})");
    unnamed.setState(State::Down);
    // Unnamed states go by position: the first is normal, the second down. There is none for
    // Disable, so the call returns false and the picture stays, while the third argument falls
    // back to the first state. With the second argument the leaf shows the empty frame instead.
    EXPECT_FALSE(unnamed.setState(State::Disable));
    EXPECT_TRUE(shows(unnamed, frameNamed("Tips_okd")));
    EXPECT_TRUE(unnamed.setState(State::Disable, false, true));
    EXPECT_TRUE(shows(unnamed, frameNamed("Tips_ok")));
    EXPECT_TRUE(unnamed.setState(State::Over, true));
    EXPECT_TRUE(shows(unnamed, Sprite::getEmptyFrame()));
}

TEST_F(PictureTest, ANineSliceTakesTheSizeAndOffsetOfItsState) {
    auto& panel = build<Image9>(R"({"source": "Tips_tipBg", "x": 5},
        {"source": "Tips_mask", "x": 8, "y": 2, "width": 90, "height": 70})");
    EXPECT_EQ(panel.getBoundingBox(), (Rect{15, 20, 200, 100}));
    panel.setState(State::Down);
    // Offsets are added to the layout's place, not to the last state's: 10 + 8 = 18 and 20 + 2 =
    // 22. A state without a size takes the leaf's 200 x 100.
    EXPECT_EQ(panel.getBoundingBox(), (Rect{18, 22, 90, 70}));
}

TEST_F(PictureTest, AMissingPictureChangesAndOwnsNothing) {
    auto& image = build<Image>(R"({"source": "Tips_ok"}, {"source": "Tips_nothing"})");
    // The lookup fails before the state is changed, so the image still counts as normal.
    EXPECT_ANY_THROW(image.setState(State::Down));
    EXPECT_EQ(image.getState(), State::Normal);

    EXPECT_EQ(Sprite::create("ghost", "res/nothing.png"), nullptr);
    EXPECT_FALSE(FileOwners::getInstance().isOwned("res/nothing.png"));
}

}  // namespace
}  // namespace moonharbor::test
