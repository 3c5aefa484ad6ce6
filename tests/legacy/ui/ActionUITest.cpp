/*
 * Tests the effects that open, close and move controls. Panels are shown over a mask that takes
 * touches, groups slide in from outside, and a pulse runs until it is stopped. The tests settle to
 * see the end state, or step briefly to catch an effect halfway.
 */
#include "core/utils/Widgets.h"
#include "legacy/ui/ActionUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using ActionUI::Effect;

class ActionUITest : public LegacyTest {
protected:
    Control& root = showEmptyScene();
    Control& panel = root.addChild(Common::createControl("panel", 200, 100));
};

TEST_F(ActionUITest, APanelOpensOverOneMaskThatClosesIt) {
    int touchesBelow = 0;
    ActionUI::show(panel, Effect::Scale);
    // The second order must not add another mask: the two children are the panel and one mask.
    ActionUI::show(panel, Effect::Scale);
    settle();
    EXPECT_EQ(root.getChildrenCount(), 2);
    EXPECT_EQ(centerOf(panel), (Vec2{540, 960}));
    EXPECT_FLOAT_EQ(panel.getScale(), 1);
    tap(panel);
    settle();
    EXPECT_TRUE(panel.isVisible());

    // Counts touches that get past the mask; the one that closes the panel must not.
    root.addEventListener(Event::Released, [&] { ++touchesBelow; });
    tap(Vec2{50, 50});
    settle();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(shown(ActionUI::kMask));
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(ActionUITest, TheLatestOrderWinsOverAnEffectUnderWay) {
    ActionUI::show(panel, Effect::Scale);
    ActionUI::hide(panel, Effect::Scale);
    step(0.1);
    // The hiding effect is still running here, and its end must not close the panel that has been
    // ordered back.
    ActionUI::show(panel, Effect::Scale);
    settle();
    EXPECT_TRUE(panel.isVisible() && shown(ActionUI::kMask));

    // Without an effect both orders work at once, and showing brings no mask.
    ActionUI::hide(panel);
    EXPECT_FALSE(panel.isVisible() || shown(ActionUI::kMask));
    ActionUI::show(panel);
    EXPECT_TRUE(panel.isVisible() && !shown(ActionUI::kMask));
}

TEST_F(ActionUITest, GroupsSlideInWithOneCallbackAndPulseUntilStopped) {
    auto& banner = root.addChild(Common::createControl("banner", 50, 40));
    int calls = 0;
    // With nothing to move, this callback must not run; it would push the count past 1.
    ActionUI::joint({.callback = [&] { calls += 10; }});
    ActionUI::joint({.left = {&panel}, .up = {&banner}, .callback = [&] { ++calls; }});
    // Each control starts outside by its own size: 200 to the left, 40 upwards.
    EXPECT_EQ(panel.getPosition(), (Vec2{-200, 0}));
    EXPECT_EQ(banner.getPosition(), (Vec2{0, 40}));
    settle();
    EXPECT_NEAR(panel.getPositionX(), 0, 0.01);
    EXPECT_EQ(calls, 1);

    ActionUI::bounce({&panel});
    step(2.1);
    EXPECT_NEAR(panel.getScale(), 1.1, 0.01);
    ActionUI::stop({&panel});
    settle();
    EXPECT_EQ(panel.getScale(), 1);
}

}  // namespace
}  // namespace moonharbor::test
