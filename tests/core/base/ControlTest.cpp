/*
 * Exercises the control tree: how touches travel, how children are named, moved and removed, who
 * keeps a sprite sheet loaded, and what a faulty layout throws. ControlTest builds a root with two
 * overlapping children and logs each touch as the name and kind in the order heard.
 * SelfRemovalTest lets a control destroy its own screen from inside a callback, the case in which
 * the lifetime of the control matters most.
 */
#include "core/base/Sprite.h"
#include "core/utils/Widgets.h"
#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/ui/UiTest.h"
#include "ui/TipsUI.h"

namespace moonharbor::test {
namespace {

using namespace engine::actions;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr auto kSheet = "res/common/Tips.plist";

struct ControlTest : UiTest {
    ControlTest() {
        for (auto* object : {&root, &a, &b}) {
            // Runs after heard has been built, since constructor bodies follow the members. The
            // name is copied into the listener, so the log does not depend on the control later
            // on.
            object->addEventListener(
                Event::TouchEvent, [this, name = object->name](const TouchRecord& touch) {
                    // Indexed by the event type, so the order of the words must match its values.
                    constexpr const char* kKinds[] = {"began", "moved", "ended", "cancelled", "over", "out"};
                    heard.push_back(name + " " + kKinds[touch.etype]);
                });
        }
    }

    // "b" starts at 100 and "a" ends at 200, so the point {150, 50} lies in both while {50, 50}
    // lies in "a" alone.
    Control& root = open<Control>(skin(R"({"name": "root", "width": 1000, "height": 1000, "children": [
        {"name": "a", "width": 200, "height": 200, "children": []},
        {"name": "b", "x": 100, "width": 200, "height": 200, "children": []}]})"));
    Control& a = root.child("a");
    Control& b = root.child("b");
    std::vector<std::string> heard;
};

TEST_F(ControlTest, TouchesGoToTheLastListedChildAndBubbleUp) {
    a.reorder(5);  // drawn on top, but still listed first
    press({50, 50});
    moveTo({150, 50});
    // The scene's "over" for the root is routed on to "a" as well.
    EXPECT_THAT(heard, ElementsAre("a over", "a over", "root over", "a began", "root began", "b over",
                                   "a out", "b moved", "root moved"));

    heard.clear();
    // With this off the root hears neither the end of the touch nor the "out".
    b.touchParent = false;
    release();
    // Now "a" is the last listed and would get the touch, but it is disabled. It still covers "b",
    // so the press reaches the root alone.
    a.setTop();
    a.enabled = false;
    press({150, 50});
    EXPECT_THAT(heard, ElementsAre("b ended", "b out", "root began"));
}

TEST_F(ControlTest, AChildWithATakenNameIsDrawnButNotListed) {
    auto& twin = root.addChild(Common::createControl("a", 10, 10));
    EXPECT_EQ(root.getChildrenCount(), 2);
    EXPECT_EQ(root.getChild("a"), &a);
    // The twin has no parent as a control, yet its node is in the tree and running.
    EXPECT_EQ(twin.getParent(), nullptr);
    EXPECT_TRUE(twin.node().isRunning());
}

TEST_F(ControlTest, ANameOutlastsItsChildButTheListDoesNot) {
    a.removeFromParent();
    step(1);
    // The path lookup still hands out the removed child as a dead handle, while getChild goes by
    // the list and finds nothing.
    EXPECT_FALSE(root.child("a").alive());
    EXPECT_EQ(root.getChild("a"), nullptr);
    // The rules of addChild in turn: the child must be alive, the parent must be alive, and the
    // child must not have a parent already. The last line looks up a dotted path whose end does
    // not exist.
    EXPECT_THAT([&] { b.addChild(share(a)); }, ThrowsMessage<ContractError>("child._ccnode is nil"));
    EXPECT_THAT([&] { a.addChild(share(b)); }, ThrowsMessage<ContractError>("self._ccnode is nil"));
    EXPECT_THAT([&] { scene().addChild(share(b)); }, ThrowsMessage<ContractError>("child._parent not nil"));
    EXPECT_THAT([&] { root.child("b.nope"); }, ThrowsMessage<ContractError>(HasSubstr("b.nope")));
}

TEST_F(ControlTest, ChangingTheParentKeepsThePlaceOnScreen) {
    // The offset and the scale give "a" coordinates of its own, so merely keeping the numbers of
    // "b" would move it on screen.
    a.setPosition(30, 40);
    a.setScale(2);
    b.changeParent(a);
    EXPECT_EQ(b.node().convertToWorldSpace({}), (Vec2{100, 0}));
    EXPECT_EQ(b.getParent(), &a);
}

TEST_F(ControlTest, ASheetStaysLoadedUntilItsLastOwnerIsCleared) {
    const auto loaded = [] { return engine::SpriteFrameCache::getInstance().isLoaded(kSheet); };
    a.addSpriteFrames(kSheet);
    // Adding a sheet twice makes one owner, not two, or it would stay loaded at the end.
    a.addSpriteFrames(kSheet);
    auto next = make<Scene>("next");
    auto& owner = next->addChild(make<TipsUI>());

    stage().replaceScene(next);
    // "a" went with the old scene, so the TipsUI in the new one is what keeps the sheet.
    EXPECT_TRUE(loaded());
    owner.removeFromParent();
    EXPECT_FALSE(loaded());

    EXPECT_EQ(Sprite::create("none", "res/missing.png"), nullptr);
    // A sprite that could not be created must not leave its file marked as owned.
    EXPECT_FALSE(FileOwners::getInstance().isOwned("res/missing.png"));
}

TEST_F(ControlTest, ABadLayoutThrowsWithItsNameAndOwnsNothing) {
    // Each layout comes with the text its message must contain: the path of the faulty control,
    // the missing source, or the name of the layout when it does not parse at all.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "top", "children": [{"name": "bare", "type": "Image"}]})", "top/bare"},
        {R"({"name": "top", "children": [{"name": "box"}]})", "top/box"},
        {R"({"name": "top", "x": "wide", "children": []})", "top"},
        {R"({"name": "top", "children": [{"name": "p", "type": "Image", "states": [{"source": "Nope"}]}]})",
         "Nope"},
        {"{", "test layout"},
    };
    for (const auto& [json, culprit] : cases) {
        EXPECT_THAT([text = json] { make<Control>(skin(text), Sheets{kSheet}); },
                    ThrowsMessage<std::exception>(HasSubstr(culprit)));
    }
    // Each attempt named the sheet, so a failed construction must have given up its claim to it.
    EXPECT_FALSE(FileOwners::getInstance().isOwned(kSheet));
}

enum class Trigger { Touch, Timer, Action };

struct SelfRemovalTest : UiTest, ::testing::WithParamInterface<std::tuple<Trigger, bool>> {};

TEST_P(SelfRemovalTest, AScreenCarriesOnAfterClosingItselfAndIsThenFreed) {
    const auto [trigger, replaceScene] = GetParam();
    auto& screen = scene().addChild(Common::createControl("screen", 1080, 1920));
    auto& inner = screen.addChild(Common::createControl("inner", 1080, 1920));
    // A weak pointer, so that the test itself does not keep the control in existence.
    const std::weak_ptr freed = share(inner);

    int runs = 0;
    const auto close = [&, replaceScene = replaceScene] {
        if (replaceScene) {
            stage().replaceScene(make<Scene>("next"));
        } else {
            scene().removeChildByName("screen");
        }
        // The callback goes on using the control it has just removed, so the object must last
        // until the callback returns, although it no longer counts as alive.
        inner.setVisible(false);
        // Counts a run just when the control is already dead, so 1 means both that the removal
        // took effect at once and that the callback did not come again.
        runs += !inner.alive();
    };
    inner.openTimer();
    if (trigger == Trigger::Touch) inner.addEventListener(Event::Released, close);
    // In the second that follows, an interval of 0.1 would fire about ten times if the removal did
    // not end it.
    if (trigger == Trigger::Timer) inner.addTimer(close, 0.1, kForever);
    if (trigger == Trigger::Action) inner.runAction(repeatForever(sequence(delay(0.1), call(close))));

    // Done for each trigger, but it matters for Touch alone; the other two fire during the step.
    tap({500, 500});
    step(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(freed.expired());
}

// Three triggers, each with removing the screen and with replacing the scene, make six tests.
INSTANTIATE_TEST_SUITE_P(From, SelfRemovalTest,
                         ::testing::Combine(::testing::Values(Trigger::Touch, Trigger::Timer,
                                                              Trigger::Action),
                                            ::testing::Bool()));

}  // namespace
}  // namespace moonharbor::test
