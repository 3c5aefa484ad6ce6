#include "core/base/LayerColor.h"
#include "core/utils/ActionEffects.h"
#include "core/utils/ActionFlights.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

struct ActionUtilTest : UiTest {
    LayerColor& box = open<LayerColor>("box", Color{}, Size{100, 100});
    int calls = 0;
    EndCall count = [this] { ++calls; };
};

TEST_F(ActionUtilTest, ChainsEndWhereAndWhenTheyShould) {
    const Vec2 to{300, 200};
    const struct {
        std::function<void()> start;
        double seconds;
        int opacity;
    } cases[] = {
        {[&] { a_fadeout_move(box, 0.3, 0.5, to, 0, count); }, 0.5, 0},
        {[&] {
             a_move_fadein_bs(box, 0.5, {9, 9}, to, count);
         },
         0.5, 255},
        {[&] { a_emove_fadeIn(box, 0.2, to, 1, false, count); }, 1.2, 255},
        {[&] { a_fadein_move_fadeout(box, 0.1, 0.4, to, 1, 0.2, 0, count); }, 1.6, 0},
        {[&] { a_move(box, 0.5, 0.5, to, count); }, 1, 255},
        {[&] {
             a_sequence_jump(box, 0, 1, {{50, 50}, to}, 30, 1, count);
         },
         1, 255},
        {[&] { a_flyto(box, 0.1, 0.5, to, 0.2, count); }, 0.8, 0},
    };
    for (const auto& [start, seconds, opacity] : cases) {
        SCOPED_TRACE(seconds);
        calls = 0;
        box.setPosition(0, 0);
        box.setOpacity(255);
        start();
        step(seconds - 0.05);
        EXPECT_EQ(calls, 0);
        step(0.1);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(box.getPositionX(), to.x, 0.01);
        EXPECT_EQ(box.node().getOpacity(), opacity);
    }
}

TEST_F(ActionUtilTest, ASwingGoesOnUntilItsObjectIsRemoved) {
    a_forever_move(box, 0.25, {20, 0}, count);
    step(1.6);
    box.removeFromParent();
    step(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionUtilTest, ABurstLeavesNothingBehind) {
    const auto coin = box.node().clone();
    box.node().addChild(coin);
    int lasts = 0;
    a_move_SpeedDown(*coin, box, 80, 0.2, 5, {500, 500}, count, [&] { lasts += calls; });
    EXPECT_EQ(box.node().getChildren().size(), 5u);
    step(1);
    EXPECT_EQ(lasts, 5);
    EXPECT_TRUE(box.node().getChildren().empty());
}

TEST_F(ActionUtilTest, CountersPulsesAndTurnsComeToRest) {
    auto& label = open<Label>(labelSkin("count", "", 30));
    a_num_rolling(label, 500, 100, count);
    showScaleEffect(box);
    step(0.1);
    EXPECT_EQ(label.getString(), "200");
    EXPECT_GT(box.node().getEffect().brightness, 1);
    step(0.5);
    EXPECT_EQ(label.getString(), "500");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box.getBoundingBox(), (Rect{0, 0, 100, 100}));

    a_overturn(box, label, 0.3, 1);
    EXPECT_FALSE(label.isVisible());
    step(0.5);
    EXPECT_TRUE(label.isVisible() && !box.isVisible());
}

}  // namespace
}  // namespace moonharbor::test
