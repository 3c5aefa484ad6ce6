/*
 * Runs node animations on a stepped clock and checks when their callbacks fire and in what state
 * the nodes are left. The fixture opens one 100 by 100 box and counts end calls in calls, which
 * the tests either reset or read as a running total. Time moves only through step(), so a test can
 * stop just before and just after an expected end.
 */
#include "core/base/LayerColor.h"
#include "core/utils/ActionEffects.h"
#include "core/utils/ActionFlights.h"
#include "engine/scene/SpriteNode.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

struct ActionUtilTest : UiTest {
    LayerColor& box = open<LayerColor>("box", Color{}, Size{100, 100});
    int calls = 0;
    // Captures this, so the callback adds to the counter of the running test's own fixture.
    EndCall count = [this] { ++calls; };

    // Counts its own vector and not the children of box, so coins from an earlier call do not
    // reduce the number added.
    std::vector<engine::NodePtr> addCoins(int number) {
        std::vector<engine::NodePtr> coins;
        while (std::ssize(coins) < number) {
            box.node().addChild(coins.emplace_back(std::make_shared<engine::Node>()));
        }
        return coins;
    }
};

// Each chain is stopped 0.05 s before and 0.05 s after its end, so a callback that is early, late
// or doubled fails. Durations may add up or overlap: a_flyto takes 0.1 + 0.5 + 0.2 = 0.8 s, but
// a_fadeout_move with 0.3 and 0.5 ends at 0.5 s.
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
        // The cases share one box, so counter, position and opacity must be reset before the next
        // chain starts.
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
    // A swing there and back takes 2 * 0.25 = 0.5 s, so 1.6 s hold three of them; the second after
    // the removal must add no call.
    step(1.6);
    box.removeFromParent();
    step(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionUtilTest, ABurstLeavesNothingBehind) {
    const auto coin = box.node().clone();
    box.node().addChild(coin);
    int lasts = 0;
    // Adding calls instead of 1 checks order as well as number: a single last call after all five
    // gives 5, one that came after the fourth would give 4.
    a_move_SpeedDown(*coin, box, 80, 0.2, 5, {500, 500}, count, [&] { lasts += calls; });
    EXPECT_EQ(box.node().getChildren().size(), 5u);
    step(1);
    EXPECT_EQ(lasts, 5);
    EXPECT_TRUE(box.node().getChildren().empty());
}

TEST_F(ActionUtilTest, FlocksArriveWhereTheyWereSentAndAreRemoved) {
    int lasts = 0;
    const auto spread = addCoins(4);
    a_copy_move(spread, 40, 0, 0.1, 0.5, {300, 200}, count, [&] { ++lasts; });
    const auto gathered = addCoins(2);
    a_four_move(gathered, 0.1, 0.3, {300, 200}, count, [&] { ++lasts; });
    step(1.2);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(lasts, 3);
    EXPECT_TRUE(box.node().getChildren().empty());
    // The nodes have left box, but the vectors still own them, so their final positions can be
    // read.
    for (const auto& coin : {spread[0], spread[1], spread[2], spread[3], gathered[0], gathered[1]}) {
        EXPECT_NEAR(coin->getPosition().x, 300, 0.01);
        EXPECT_NEAR(coin->getPosition().y, 200, 0.01);
    }
}

TEST_F(ActionUtilTest, AGridPlaysOnceAndNodesPopInOneByOne) {
    const auto sprite = std::make_shared<engine::SpriteNode>();
    box.node().addChild(sprite);
    // Two columns by three rows are six frames of 0.1 s, so the end at 0.6 s lies between the
    // checks at 0.5 and 0.7 s.
    a_play(*sprite, {.res = "res/common/flower.png", .time = 0.1, .frame = {4, 4}, .across = 2, .row = 3},
           false, 0, 0, count);
    step(0.5);
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 4}));
    EXPECT_EQ(calls, 0);
    step(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(box.node().getChildren().empty());

    const auto coins = addCoins(2);
    a_scale_seq(coins, 2, 0.2, count);
    step(0.48);
    EXPECT_FLOAT_EQ(coins[0]->getScale().x, 2);
    EXPECT_FLOAT_EQ(coins[1]->getScale().x, 1);
    step(0.35);
    // One call came from the grid, so the two coins together add just one.
    EXPECT_EQ(calls, 2);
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
    // The pulse must give back the box's scale as well, or its bounds would differ from 100 by
    // 100.
    EXPECT_EQ(box.getBoundingBox(), (Rect{0, 0, 100, 100}));

    a_overturn(box, label, 0.3, 1);
    // The side to be revealed is hidden at once and appears only when the other has turned away.
    EXPECT_FALSE(label.isVisible());
    step(0.5);
    EXPECT_TRUE(label.isVisible() && !box.isVisible());
}

}  // namespace
}  // namespace moonharbor::test
