/*
 * Runs actions on a box and compares its position, opacity, scale or rotation after chosen steps.
 * Calls made by note() add one letter each to a shared string, whose text then shows which calls
 * ran and in what order.
 */
#include "engine/SceneFixture.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor::test {
namespace {

using namespace engine;
using namespace engine::actions;

class ActionsTest : public SceneFixture {
protected:
    ActionPtr note(char mark) {
        return call([this, mark] { notes += mark; });
    }

    NodePtr node = box(scene(), {}, kRed);
    std::string notes;
};

TEST_F(ActionsTest, EasingsBendTimeAndEndExactly) {
    // The numbers are x after a quarter of a one-second move from 0 to 100: easeIn with 2 gives
    // 0.25² = 6.25 %, easeOut with 2 gives √0.25 = 50 %.
    const ActionPtr move = moveTo(1, {100, 0});
    const std::pair<ActionPtr, double> atAQuarter[] = {
        {move, 25},
        {easeSineIn(move), 7.612},
        {easeSineOut(move), 38.268},
        {easeSineInOut(move), 14.645},
        {easeExponentialIn(move), 0.552},
        {easeExponentialOut(move), 82.322},
        {easeIn(move, 2), 6.25},
        {easeOut(move, 2), 50},
        {easeBounceOut(move), 47.266},
    };
    for (const auto& [action, x] : atAQuarter) {
        node->setPosition({});
        node->runAction(action);
        step(0.25);
        EXPECT_NEAR(node->getPosition().x, x, 0.01);
        step(0.75);
        EXPECT_EQ(node->getPosition().x, 100);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
    }
}

TEST_F(ActionsTest, ASequenceLosesNoTimeAndASpawnLastsAsLongAsItsLongestPart) {
    node->runAction(
        sequence(spawn(fadeOut(0.3), note('a'), scaleTo(0.5, 3)), note('b'), moveBy(1, {100, 0})));
    stepFrame(0.4);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(notes, "a");
    // Now at 0.75 s: the spawn ended at 0.5 with its scaling, and the remaining 0.25 s went to the
    // move, hence x = 25.
    stepFrame(0.35);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(node->getScale(), (Vec2{3, 3}));
    EXPECT_NEAR(node->getPosition().x, 25, 1e-3);
}

TEST_F(ActionsTest, RepeatsCountEveryRoundHoweverLongTheFrame) {
    node->runAction(repeat(sequence(moveBy(0.1, {10, 0}), note('r')), 3));
    node->runAction(repeatForever(sequence(moveBy(0.25, {0, 1}), note('f'))));
    // One second holds ten rounds of 0.1 s, of which three are allowed, and four of 0.25 s. Only
    // the endless action is left.
    stepFrame(1);
    EXPECT_EQ(notes, "rrrffff");
    EXPECT_EQ(node->getPosition(), (Vec2{30, 4}));
    EXPECT_EQ(node->numberOfRunningActions(), 1);
}

TEST_F(ActionsTest, NoDurationEndsOnTheNextFrame) {
    node->runAction(sequence(moveTo(0, {5, 5}), delay(-1), fadeTo(-2, 7), repeat(note('x'), 0), note('a')));
    node->runAction(repeatForever(note('b')));
    EXPECT_EQ(notes, "");
    // Zero and negative durations take no time, so the whole sequence fits into an empty frame.
    // The endless call must run once here, not spin forever.
    stepFrame(0);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(node->getPosition(), (Vec2{5, 5}));
    EXPECT_EQ(node->getOpacity(), 7);
}

TEST_F(ActionsTest, StoppingSkipsTheRestButRemovingItselfKeepsTheEndCall) {
    // Stopping from inside an action drops the rest of its own sequence and also the action queued
    // after it, so neither x nor y is noted.
    node->runAction(sequence(call([&] { node->stopAllActions(); }), note('x')));
    node->runAction(note('y'));
    stepFrame();
    node->runAction(sequence(removeSelf(), note('a'), delay(1), note('z')));
    step(2);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(ActionsTest, JumpsTurnsAndFramesFollowTheirPaths) {
    const auto sprite = put<SpriteNode>(scene(), {});
    sprite->runAction(animate({picture(2, kRed), picture(4, kRed), picture(6, kRed)}, 0.2));
    node->setContentSize({100, 100});
    node->setRotation(350);
    // At 0.25 s the first of two jumps is at its peak of 30, the turn from 350 to 30 has gone 10
    // of its 40 degrees the short way, and the orbit stands at 60 degrees, whose cosine halves the
    // width.
    node->runAction(spawn(jumpTo(1, {80, 0}, 30, 2), rotateTo(1, 30), orbit(1, 0, 240)));
    step(0.25);
    EXPECT_NEAR(node->getPosition().y, 30, 1e-3);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
    EXPECT_NEAR(node->getBoundingBox().width, 50, 1e-2);
    EXPECT_EQ(sprite->getContentSize().width, 4);

    // Pauses the node alone: its x stays at 20 while the sprite goes on to its last picture.
    node->pauseActions();
    step(1);
    EXPECT_NEAR(node->getPosition().x, 20, 1e-3);
    EXPECT_EQ(sprite->getContentSize().width, 6);
}

}  // namespace
}  // namespace moonharbor::test
