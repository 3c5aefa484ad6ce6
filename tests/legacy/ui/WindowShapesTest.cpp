/*
 * Runs the same layout checks in a narrow and a wide window, to see that screens, shades, the chat
 * and item tips keep to the visible area. Corners of objects are converted to world coordinates
 * and compared with the stage size, so the checks do not depend on where a root screen begins.
 * Each test is repeated for every width in the list at the end.
 */
#include "core/utils/Widgets.h"
#include "legacy/chat/ChatUI.h"
#include "legacy/friends/FriendsUI.h"
#include "legacy/ui/CommonShopUI.h"
#include "legacy/ui/HeroFightListUI.h"
#include "legacy/ui/HeroListUI.h"
#include "legacy/ui/ItemTips.h"
#include "legacy/ui/LvUpUI.h"
#include "legacy/ui/Mask.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;

/// The narrowest and the widest window, in neither of which a root screen begins at the window's edge.
class WindowShapesTest : public LegacyTest, public ::testing::WithParamInterface<int> {
protected:
    WindowShapesTest() {
        // The frame size is part of the client's setup and has to be in place before logIn().
        clientSetup.engine.frameSize = {static_cast<float>(GetParam()), 960};
        logIn();
        showEmptyScene();
    }

    static Vec2 cornerOf(const DisplayObject& object) { return object.node().convertToWorldSpace({}); }

    // Works from the content size in the object's own space, so scaling by its parents is included
    // in the result.
    static Vec2 farCornerOf(const DisplayObject& object) {
        const Size size = object.getContentSize();
        return object.node().convertToWorldSpace({size.width, size.height});
    }

    static bool isInWindow(const DisplayObject& object) {
        // One unit of slack on each side absorbs rounding: the rectangle starts at -1 and is 2
        // larger than the stage.
        const Rect window{-1, -1, stage().width() + 2, stage().height() + 2};
        return window.contains(cornerOf(object)) && window.contains(farCornerOf(object));
    }

    static bool fillsWindow(const DisplayObject& object) {
        // Besides lying in the window, the object must span its full width within one unit. Its
        // height is not compared.
        return isInWindow(object) && farCornerOf(object).x - cornerOf(object).x > stage().width() - 1;
    }

    void leave(const Control& ui) {
        // Copied first, because the screen behind the reference may be gone once "back" has been
        // tapped, and the name is needed afterwards.
        const std::string name = ui.name;
        EXPECT_TRUE(isInWindow(ui.child("back"))) << name;
        tap("back");
        settle();
        EXPECT_FALSE(shown(name));
    }
};

TEST_P(WindowShapesTest, EveryScreenCanBeLeft) {
    auto& formation = open<HeroFightListUI>();
    formation.init("fight");
    leave(formation);
    leave(open<HeroListUI>());
    leave(open<FriendsUI>());
    leave(open<CommonShopUI>());
}

TEST_P(WindowShapesTest, ShadesCoverTheWindow) {
    auto& root = scene().getUI();
    EXPECT_TRUE(fillsWindow(root.addChild(make<Mask>())));
    // For the level-up page it is the "backgroud" child that has to fill the window, not the page
    // itself.
    EXPECT_TRUE(
        fillsWindow(root.addChild(make<LvUpUI>("Reed", std::vector<AttrChange>{})).child("backgroud")));
}

TEST_P(WindowShapesTest, TheChatSlidesFromTheWindowsEdge) {
    auto& chat = scene().getUI().addChild(make<ChatUI>());
    // Closed, the chat leaves its "open" handle at the window's edge; after doShow() the corner of
    // the chat itself lies there.
    EXPECT_NEAR(cornerOf(chat.child("open")).x, 0, 0.5);
    chat.doShow();
    settle();
    EXPECT_NEAR(cornerOf(chat).x, 0, 0.5);
}

TEST_P(WindowShapesTest, AnItemsTipStaysInTheWindow) {
    auto& cell = scene().getUI().addChild(Common::createControl("cell", 90, 90));
    // The cell is placed high and far to the right, and the tip is asked for at y = 1750 + 90 =
    // 1840, so it has to be moved to fit.
    cell.setPosition(720, 1750);
    auto& grid = CommonGrid::bind(cell);
    grid.setItemIcon(1001);
    ItemTips::show(grid, cell.getPosition() + Vec2{0, 90});
    EXPECT_TRUE(isInWindow(*ItemTips::Instance()));
}

// Widths for the fixed frame height of 960, about 0.46 and 0.75 of it.
INSTANTIATE_TEST_SUITE_P(FrameWidths, WindowShapesTest, ::testing::Values(443, 720));

}  // namespace
}  // namespace moonharbor::test
