/*
 * Opens layers, panels and scenes on the test window, sends them touches with finger ids, and
 * checks who hears which phase. Listeners record kinds, counts or ids in local variables, which
 * are compared once the gestures are over. The last case draws a frame and reads pixels instead.
 */
#include "core/base/LayerColor.h"
#include "core/base/ScissorNode.h"
#include "core/ui/Panel.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using enum engine::Touch::Phase;
using LayersTest = UiTest;

// The key covers 100 to 200 on both axes, so the default point of finger() falls on it, while {10,
// 10} touches the panel alone.
constexpr std::string_view kPanel = R"({"name": "pad", "type": "Panel", "width": 400, "height": 400,
    "children": [{"name": "key", "x": 100, "y": 100, "width": 100, "height": 100, "children": []}]})";

void finger(engine::Touch::Phase phase, int id, Vec2 point = {150, 150}) {
    engine::Director::getInstance().handleTouch(phase, point, id);
}

TEST_F(LayersTest, ALayerHearsTheFirstFingerAnywhereWhileShown) {
    auto& layer = open<Layer>("layer");
    std::vector<Event::TouchKind> kinds;
    layer.addEventListener(Event::TouchEvent,
                           [&](const TouchRecord& record) { kinds.push_back(record.etype); });
    // Two entries come out of all this: the second finger adds none, and neither does the press
    // made while the layer is hidden. Showing the layer again before the release does not let it
    // hear the end of a touch it never saw begin.
    press({900, 900});
    finger(Began, 1);
    cancelTouch();
    layer.setVisible(false);
    press({900, 900});
    layer.setVisible(true);
    release();
    EXPECT_THAT(kinds, ElementsAre(Event::Touch_began, Event::Touch_cancelled));
}

TEST_F(LayersTest, APanelsChildHearsATapOnceAndMayCloseThePanel) {
    auto& panel = open<Panel>(skin(kPanel));
    int releases = 0;
    // On the second tap the listener removes the panel that holds the key, while the key is still
    // dispatching to it.
    panel.child("key").addEventListener(Event::Released, [&] {
        if (++releases == 2) panel.removeFromParent();
    });
    tap("key");
    EXPECT_EQ(releases, 1);
    tap("key");
    EXPECT_EQ(shown("pad"), nullptr);
}

TEST_F(LayersTest, AMultiTouchPanelCountsAndRoutesEveryFinger) {
    auto& panel = open<Panel>(skin(kPanel), Sheets{}, true);
    std::vector<int> counts;
    std::vector<int> releasedOnKey;
    panel.addEventListener(Event::MultiTouchEvent, [&] { counts.push_back(panel.multiCount()); });
    panel.child("key").addEventListener(
        Event::Released, [&](const TouchRecord& record) { releasedOnKey.push_back(record.id); });
    finger(Began, 0, {10, 10});
    finger(Began, 1);
    finger(Ended, 1);
    finger(Began, 1);
    // Cancelling ends both fingers one by one, hence the last counts 1 and 0, but gives the key no
    // release. The two entries left in multiTouches() show that records outlast their touches and
    // that finger 1, which began twice, has one.
    engine::Director::getInstance().cancelTouches();
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 2, 1, 0));
    EXPECT_THAT(releasedOnKey, ElementsAre(1));
    EXPECT_EQ(panel.multiTouches().size(), 2u);
}

TEST_F(LayersTest, ASceneHearsFurtherFingersOnlyAfterOpenTouches) {
    struct Counting : Scene {
        using Scene::Scene;
        void onTouches() override { ++fingers; }
        int fingers = 0;
    };
    const auto counting = make<Counting>("counting");
    stage().replaceScene(counting);
    // This finger begins before openTouches() and is not counted; finger 2 adds one call for its
    // beginning and end together.
    finger(Began, 1);
    counting->openTouches();
    finger(Began, 2);
    finger(Ended, 2);
    EXPECT_EQ(counting->fingers, 1);
}

TEST_F(LayersTest, AScissorNodeCutsItsChildren) {
    auto& window = open<ScissorNode>("window");
    window.setContentSize({100, 100});
    window.addChild(make<LayerColor>("red", Color{255, 0, 0}, Size{500, 500}));
    const Screenshot shot = capture();
    EXPECT_EQ(shot.at({90, 90}), (Color{255, 0, 0}));
    EXPECT_EQ(shot.at({110, 90}), (Color{0, 0, 0}));
}

}  // namespace
}  // namespace moonharbor::test
