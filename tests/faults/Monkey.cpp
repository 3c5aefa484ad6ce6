/*
 * Turns throws of seeded dice into touches, keys, text and window changes on a running client.
 * act() first lifts a finger left down by an earlier gesture, then draws one gesture by weight.
 * Gestures that need a target ask aim(), which reads the display tree as it stands at that moment.
 * holding_ is what carries a pressed finger from one act() to the next.
 */
#include "faults/Monkey.h"

#include <array>

#include "core/ui/Button.h"
#include "engine/scene/Director.h"
#include "support/client/Scrambler.h"

namespace moonharbor::test {
namespace {

using engine::Director;
using TouchPhase = engine::Touch::Phase;

/// Steps down into one of the children that take touches, for as long as there is one.
const DisplayObject& pickBeneath(const DisplayObject& object, devserver::Dice& dice) {
    const auto* control = dynamic_cast<const Control*>(&object);
    if (!control) return object;
    std::vector<const DisplayObject*> children;
    for (const DisplayObjectPtr& child : control->getChildren()) {
        if (child->touchEnabled && child->isVisible()) children.push_back(child.get());
    }
    if (children.empty()) return object;

    // Pop-ups come last.
    return pickBeneath(dice.below(4) == 0 ? *children.back() : *dice.pick(children), dice);
}

/// Whether routing brings a touch at that point to the object.
bool isReached(const DisplayObject& object, Vec2 point) {
    const Control* parent = object.getParent();
    // Each ancestor must route the point to the next object down, so a button covered by a pop-up
    // fails at the level where the two part.
    return !parent || (parent->getTouchedChild(point) == &object && isReached(*parent, point));
}

// A hidden control ends the search of its whole branch, and nothing is looked for inside a button.
void collectOpenButtons(const Control& root, std::vector<Vec2>& centers) {
    for (const Control* child : root.getChildrenByType<Control>()) {
        if (!child->isVisible()) continue;
        if (!dynamic_cast<const Button*>(child)) {
            collectOpenButtons(*child, centers);
        } else if (const Vec2 center = UiRig::centerOf(*child); isReached(*child, center)) {
            centers.push_back(center);
        }
    }
}

}  // namespace

void Monkey::act() {
    // The weights must add up to 100, or the highest rolls would do nothing. A roll of 60 leaves 2
    // after tap's 58, and falls below zero at the 8 of tapTwiceInAFrame.
    static constexpr std::pair<void (Monkey::*)(), int> kPercentages[]{
        {&Monkey::tap, 58}, {&Monkey::tapTwiceInAFrame, 8},      {&Monkey::drag, 10},
        {&Monkey::hold, 8}, {&Monkey::touchWithSecondFinger, 3}, {&Monkey::pressBackKey, 2},
        {&Monkey::type, 7}, {&Monkey::resizeWindow, 2},          {&Monkey::leaveForAMoment, 2}};
    letGo();
    auto roll = static_cast<int>(dice_.below(100));
    for (const auto& [gesture, percentage] : kPercentages) {
        if ((roll -= percentage) < 0) return (this->*gesture)();
    }
}

void Monkey::letGo() {
    // The flag is cleared as it is read, so a second call does nothing.
    if (!std::exchange(holding_, false)) return;
    dice_.below(3) == 0 ? rig_.cancelTouch() : rig_.release();
}

void Monkey::tap() {
    rig_.tap(aim());
}

void Monkey::tapTwiceInAFrame() {
    const Vec2 first = aim();
    // Both points are chosen before the first tap, so the second may meet a screen that the first
    // has just changed.
    const Vec2 second = dice_.below(2) == 0 ? first : aim();
    rig_.tapAt(first);
    rig_.tapAt(second);
    rig_.stepFrame();
}

void Monkey::drag() {
    hold();
    // One to three moves. The finger stays down until the next act() or letGo().
    for (auto moves = dice_.below(3) + 1; moves > 0; --moves)
        rig_.moveTo(aim());
}

void Monkey::hold() {
    rig_.press(aim());
    holding_ = true;
}

void Monkey::touchWithSecondFinger() {
    hold();
    const Vec2 point = aim();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Director::getInstance().handleTouch(phase, point, 1);
}

void Monkey::pressBackKey() {
    rig_.pressKey(engine::Key::Escape);
}

void Monkey::type() {
    using enum engine::EditKey;
    Director& director = Director::getInstance();
    // The tap may not give anything the focus; the text is sent all the same.
    if (!director.getFocus()) tap();
    const std::string text = dice_.below(2) == 0 ? "月1" : Scrambler(dice_.next()).hostileText();
    dice_.below(4) == 0 ? director.handleComposition(text) : director.handleText(text);
    director.handleEditKey(dice_.pick(std::array{Backspace, Delete, Left, Right, Home, End, Return}));
    rig_.stepFrame();
}

void Monkey::resizeWindow() {
    Director::getInstance().setFrameSize({dice_.pick(std::array{443.f, 540.f, 720.f}), 960});
    rig_.stepFrame();
}

void Monkey::leaveForAMoment() {
    Main::enterBackground();
    rig_.stepFrame(dice_.between(0, 3));
    Main::enterForeground();
}

Vec2 Monkey::aim() {
    const Stage& stage = UiRig::stage();
    // A quarter of the throws land anywhere, up to 20 units outside the stage. Half of the rest,
    // three in eight overall, look for a button, and what remains walks down the tree, as does a
    // search that finds no button.
    if (dice_.below(4) == 0) return {between(-20, stage.width() + 20), between(-20, stage.height() + 20)};
    std::vector<Vec2> buttons;
    if (dice_.below(2) == 0) collectOpenButtons(UiRig::scene(), buttons);
    if (!buttons.empty()) return dice_.pick(buttons);
    return UiRig::centerOf(pickBeneath(UiRig::scene(), dice_));
}

}  // namespace moonharbor::test
