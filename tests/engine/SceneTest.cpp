/*
 * Drives a scene through simulated frames, touches and a resize, then compares positions, counters
 * and recorded events with values worked out by hand. The expected counts rest on step() running
 * sixty frames to the second, so half a second means 30 updates, while stepFrame() runs a single
 * frame whose length may be given. Nodes do their work only while attached to the running scene,
 * and several tests detach, move or replace them between steps to check that. Timers live in the
 * shared scheduler instead, outside the node tree.
 */
#include "engine/SceneFixture.h"
#include "engine/action/Actions.h"

namespace moonharbor::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using SceneTest = SceneFixture;

TEST_F(SceneTest, TransformsComposeThroughAnchorScaleAndRotation) {
    const NodePtr parent = box(scene(), {100, 100, 40, 20}, kRed);
    // Moving the anchor leaves the position alone, so the box is now centred on (100, 100). At
    // scale 2 it measures 80 by 40 and its corner lies at (60, 80).
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setScale(2);
    EXPECT_EQ(parent->getBoundingBox(), (Rect{60, 80, 80, 40}));

    parent->setRotation(90);
    // The child sits 20 to the right of the parent's centre and level with it. Scaling makes that
    // 40, and a positive quarter turn is clockwise, so it ends 40 below the centre, at (100, 60).
    const NodePtr child = box(*parent, {40, 10, 0, 0}, kRed);
    const Vec2 world = child->convertToWorldSpace({});
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 60, 1e-3);
    EXPECT_NEAR(parent->convertToNodeSpace(world).x, 40, 1e-3);

    // A zero scale has no inverse, yet the conversion must still give a point outside the content,
    // even for the spot where the node itself stands.
    parent->setScale(0);
    EXPECT_FALSE(parent->getContentRect().contains(parent->convertToNodeSpace({100, 100})));
}

TEST_F(SceneTest, ANodeHasOneParentAndSurvivesIt) {
    NodePtr parent = box(scene(), {}, kRed);
    const NodePtr child = box(*parent, {}, kRed);
    EXPECT_THROW(scene().addChild(child), ContractError);
    // Detached first, so that the next line can fail only because the child would become its own
    // ancestor's parent, not because the parent already has one.
    parent->removeFromParent();
    EXPECT_THROW(child->addChild(parent), ContractError);
    // The scene has let go of the parent, so this drops the last reference and destroys it. The
    // child lives on through the local pointer and must not keep a dangling parent.
    parent.reset();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isRunning());
}

TEST_F(SceneTest, ActionsAndUpdatesRunOnlyInTheRunningScene) {
    const auto node = std::make_shared<Node>();
    int updates = 0;
    node->scheduleUpdate([&](double) { ++updates; });
    node->runAction(actions::moveTo(1, {60, 0}));
    step(1);
    scene().addChild(node);
    step(0.5);
    // Cleanup::No pauses the work instead of dropping it. The second spent detached adds nothing,
    // and the move later resumes from 30.
    node->removeFromParent(Cleanup::No);
    step(1);
    EXPECT_EQ(updates, 30);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3);

    scene().addChild(node);
    step(0.25);
    // Without that argument the removal discards the action and the update, so adding the node
    // again revives neither: 15 more updates make 45, and x stays at 45.
    node->removeFromParent();
    scene().addChild(node);
    step(1);
    EXPECT_EQ(updates, 45);
    EXPECT_NEAR(node->getPosition().x, 45, 1e-3);
}

TEST_F(SceneTest, DeepActionsRunWhereverTheirBranchMoves) {
    // A branch of idle nodes with one busy leaf, moved about while its neighbours start and stop.
    const auto branch = std::make_shared<Node>();
    const auto middle = std::make_shared<Node>();
    const auto leaf = std::make_shared<Node>();
    const auto neighbour = std::make_shared<Node>();
    branch->addChild(middle);
    middle->addChild(leaf);
    scene().addChild(neighbour);
    int updates = 0;
    leaf->runAction(actions::moveBy(1, {60, 0}));
    // This delay ends during the first step, so the neighbour has become idle by the time the busy
    // leaf is moved beneath it.
    neighbour->runAction(actions::delay(0.25));

    scene().addChild(branch);
    step(0.5);
    middle->removeFromParent(Cleanup::No);
    neighbour->addChild(middle);
    step(0.25);
    middle->removeFromParent(Cleanup::No);
    step(0.5);
    scene().addChild(middle);
    leaf->scheduleUpdate([&](double) { ++updates; });
    step(0.25);
    // The leaf ran for 0.5 s under the branch, 0.25 s under the neighbour and 0.25 s under the
    // scene. The half second spent detached does not count, so the one-second move has just
    // finished.
    EXPECT_NEAR(leaf->getPosition().x, 60, 1e-3);
    EXPECT_EQ(updates, 15);

    leaf->unscheduleUpdate();
    leaf->runAction(actions::moveBy(1, {60, 0}));
    leaf->stopAllActions();
    step(1);
    EXPECT_NEAR(leaf->getPosition().x, 60, 1e-3);
    EXPECT_EQ(updates, 15);
}

TEST_F(SceneTest, WorkThatLeavesABranchBusyStillTellsTheNextFrame) {
    // Each change here leaves the same nodes busy as before.
    const auto first = std::make_shared<Node>();
    const auto second = std::make_shared<Node>();
    std::string order;
    first->scheduleUpdate([&](double) { order += '1'; });
    second->scheduleUpdate([&](double) { order += '2'; });
    scene().addChild(first);
    scene().addChild(second);
    stepFrame();
    EXPECT_EQ(order, "12");

    first->runAction(actions::moveBy(1, {60, 0}));
    step(0.5);
    EXPECT_NEAR(first->getPosition().x, 30, 1e-3);

    // Siblings with equal order run as they were added. A higher order puts the first node behind
    // the second, which must show in the very next frame.
    first->setLocalZOrder(1);
    order.clear();
    stepFrame();
    EXPECT_EQ(order, "21");

    // The earlier move still has half its way to go. Both moves then run side by side, each adding
    // its own offset, and reach (60, 60).
    first->runAction(actions::moveBy(1, {0, 60}));
    step(1);
    EXPECT_NEAR(first->getPosition().x, 60, 1e-3);
    EXPECT_NEAR(first->getPosition().y, 60, 1e-3);
}

TEST_F(SceneTest, AnyCallbackMayRemoveItsNodeOrReplaceTheScene) {
    using Callback = std::function<void()>;
    const std::function<void(Node&, Callback)> triggers[] = {
        [](Node& node, Callback callback) {
            node.runAction(actions::repeatForever(actions::call(callback)));
        },
        [](Node& node, Callback callback) { node.scheduleUpdate([callback](double) { callback(); }); },
        [](Node&, Callback callback) { Scheduler::getInstance().scheduleOnce(callback); },
        [](Node&, Callback callback) {
            scene().onTouch = [callback](const Touch&) { callback(); };
            director().handleTouch(Touch::Phase::Began, {});
        },
    };
    for (const bool replacing : {false, true}) {
        for (const auto& trigger : triggers) {
            replaceScene();
            // Only the scene owns the box, so the weak pointer expires as soon as the engine
            // really lets go of the node.
            const std::weak_ptr<Node> node = box(scene(), {}, kRed);
            int calls = 0;
            trigger(*scene().getChildren().front(), [&calls, node, replacing] {
                // The count follows the removal, so the closure must outlive the node or scene
                // that held it. The repeating triggers would raise it above one if they ran on
                // after that.
                replacing ? replaceScene() : node.lock()->removeFromParent();
                ++calls;
            });
            step(0.1);
            EXPECT_EQ(calls, 1);
            EXPECT_TRUE(node.expired());
        }
    }
}

TEST_F(SceneTest, AnErrorReachesTheHandlerAndTheFrameGoesOn) {
    int after = 0;
    Scheduler::getInstance().scheduleOnce([] { fail("timer"); });
    scene().runAction(
        actions::sequence(actions::call([] { fail("call"); }), actions::call([&] { ++after; })));
    scene().runAction(actions::progressFromTo(1, 0, 100));
    scene().scheduleUpdate([&](double) { ++after; });
    stepFrame();
    stepFrame();
    EXPECT_THAT(errors(), ElementsAre("timer", "call", "progressFromTo needs a progress node"));
    // The sequence goes on past its failed call and adds one, and the update adds one in each of
    // the two frames. The action that cannot run on a plain scene is reported once, not per frame.
    EXPECT_EQ(after, 3);
}

TEST_F(SceneTest, TimersKeepTheirRhythmAndMayCancelEachOther) {
    Scheduler& scheduler = Scheduler::getInstance();
    int ticks = 0;
    scheduler.schedule([&](double) { ++ticks; }, 1);
    for (int frame = 0; frame < 100; ++frame)
        stepFrame(0.3);
    // The remainder carries over: a tick at 1.2 s leaves 0.2 s towards the next, so 30 s give 30
    // ticks. Starting from zero each time would give only 25.
    EXPECT_EQ(ticks, 30);
    // A frame of ten intervals ticks once, and the following frame does not catch up on the
    // others.
    stepFrame(10);
    stepFrame();
    EXPECT_EQ(ticks, 31);

    std::string fired;
    Scheduler::Id second = 0;
    scheduler.scheduleOnce([&] {
        // The id is captured by reference because it is assigned only after this closure is made.
        // The cancelled timer is due in the same frame and must still not fire, while the new one
        // waits for the next.
        scheduler.unschedule(second);
        scheduler.scheduleOnce([&] { fired += "later"; });
    });
    second = scheduler.scheduleOnce([&] { fired += "cancelled"; });
    stepFrame();
    EXPECT_EQ(fired, "");
    stepFrame();
    EXPECT_EQ(fired, "later");
}

TEST_F(SceneTest, AStillSceneTellsHowLongNothingHappensAndAnyWorkEndsThat) {
    Scheduler& scheduler = Scheduler::getInstance();
    scheduler.schedulePoll([](double) {}, [] { return Scheduler::kNever; });
    scheduler.scheduleOnce([] {}, 2);
    const auto node = put<Node>(scene(), {});
    node->scheduleUpdate([](double) {}, [] { return 1.25; });
    // Drawing first clears the pending redraw, which would otherwise count as work and make the
    // answer zero.
    renderer().render(director());
    stepFrame(0.5);
    EXPECT_DOUBLE_EQ(director().secondsUntilBusy(), 1.25);
    node->unscheduleUpdate();
    // With the node's own 1.25 s gone, the nearest work is the two-second timer, of which half a
    // second has passed.
    EXPECT_DOUBLE_EQ(director().secondsUntilBusy(), 1.5);
    step(1.5);
    EXPECT_EQ(director().secondsUntilBusy(), Scheduler::kNever);

    std::optional<Scheduler::Id> timer;
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"a poll with work", [&] { timer = scheduler.schedulePoll([](double) {}, [] { return 0.; }); }},
        {"an every-frame timer", [&] { timer = scheduler.schedule([](double) {}); }},
        {"an update", [&] { put<Node>(*node, {})->scheduleUpdate([](double) {}); }},
        {"an action", [&] { put<Node>(*node, {})->runAction(actions::delay(1)); }},
        {"a change to draw", [&] {
             node->setPosition({1, 0});
         }}};
    for (const auto& [kind, start] : kinds) {
        start();
        EXPECT_EQ(director().secondsUntilBusy(), 0) << kind;
        // Only the first two kinds set an id. Emptying it here keeps later rounds from
        // unscheduling a timer that is already gone.
        if (timer) scheduler.unschedule(*std::exchange(timer, std::nullopt));
        node->removeAllChildren();
        renderer().render(director());
        EXPECT_EQ(director().secondsUntilBusy(), Scheduler::kNever) << "after " << kind;
    }
}

TEST_F(SceneTest, ATouchBelongsToTheSceneItBeganIn) {
    using enum Touch::Phase;
    std::vector<Touch> touches;
    const auto record = [&](const Touch& touch) { touches.push_back(touch); };
    scene().onTouch = record;
    director().handleTouch(Moved, {1, 1});
    director().handleTouch(Began, {10, 10});
    director().handleTouch(Moved, {15, 8});
    replaceScene();
    scene().onTouch = record;
    director().handleTouch(Ended, {15, 8});
    director().setInputEnabled(false);
    tapAt({});
    // The move before any press, the release in the new scene and the tap with input disabled are
    // all dropped, leaving the press and the move from (10, 10) to (15, 8).
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].delta, (Vec2{5, -2}));
}

TEST_F(SceneTest, TheWindowKeepsItsDesignHeight) {
    Size seen;
    director().onResize = [&] { seen = director().getWinSize(); };
    director().setFrameSize({600, 800});
    // The height stays 1920 while the width follows the frame's shape: 1920 / 800 is 2.4, and 600
    // times that is 1440. The callback must already see the new size.
    EXPECT_EQ(seen, (Size{1440, 1920}));
}

}  // namespace
}  // namespace moonharbor::test
