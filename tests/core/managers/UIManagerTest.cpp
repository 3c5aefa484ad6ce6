/*
 * Opens, replaces and closes screens through the shared UI manager and checks which screen is
 * shown and with what state. Each page carries a subject number, which tells a screen that was
 * kept or rebuilt from one made out of other arguments. Closing and replacing may take time, so
 * the tests step the clock before looking at the result.
 */
#include "core/utils/Widgets.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

// Each Kind is a type of its own with its own name, "page1" or "page2", so the manager can hold
// one beside the other.
template <int Kind>
struct Page : Control, HasUIEffect {
    explicit Page(int subject, UI_EFFECT effect = {})
        : Control(shareSkin({.name = "page" + std::to_string(Kind), .width = 1080, .height = 1920})),
          subject(subject),
          effect(effect) {
        addSpriteFrames(Kind == 1 ? "res/common/Waitting.plist" : "res/common/Tips.plist");
    }
    UI_EFFECT uiEffect() const override { return effect; }

    int subject;
    UI_EFFECT effect;
};

struct UIManagerTest : UiTest {
    UIManager& screens = UIManager::getInstance();
};

TEST_F(UIManagerTest, ClosingAScreenRebuildsTheOneBeforeWithItsStatus) {
    auto* first = screens.addUI(screen<Page<1>>(7));
    // The same page type is already open, so it is returned and subject 8 is dropped. The rebuilt
    // page later shows 7, with the rotation set again by the status function.
    EXPECT_EQ(screens.addUI(screen<Page<1>>(8)), first);
    screens.setUIStatus([](Control& ui) { ui.setRotation(5); });

    auto* second = screens.addUI(screen<Page<2>>(0));
    EXPECT_EQ(shown("page1"), nullptr);
    screens.removeUI(*second);
    EXPECT_EQ(find<Page<1>>("page1").subject, 7);
    EXPECT_EQ(find("page1").getRotation(), 5);

    EXPECT_EQ(screens.replaceUI(screen<Page<1>>(7)), &find("page1"));
    // Unlike replaceUI() above, this puts a new page in place of an open one of the same type.
    screens.replaceUI2(screen<Page<1>>(9));
    step(0.6);
    EXPECT_EQ(find<Page<1>>("page1").subject, 9);
    screens.removeUI(find("page1"));
    EXPECT_FALSE(screens.hasChildUI());
}

TEST_F(UIManagerTest, AChildScreenBringsAMaskAndBlocksTouchesWhileItCloses) {
    screens.addUI(screen<Page<1>>(0));
    auto* child = screens.addChildUI(screen<Page<2>>(0, THIRD_TEMP));
    EXPECT_EQ(screens.addChildUI(screen<Page<2>>(0, THIRD_TEMP)), child);
    EXPECT_TRUE(shown("page1.gray_layer"));
    step(0.5);
    EXPECT_FLOAT_EQ(child->getScale(), 1);

    // Touches stay off until the closing is over. Then the page and its mask are gone, and so is
    // the last owner of its sheet.
    screens.removeUI(*child);
    EXPECT_FALSE(scene().touchEnabled);
    step(0.4);
    EXPECT_TRUE(scene().touchEnabled);
    EXPECT_FALSE(shown("page2") || shown("gray_layer"));
    EXPECT_FALSE(FileOwners::getInstance().isOwned("res/common/Tips.plist"));
}

}  // namespace
}  // namespace moonharbor::test
