/*
 * Keeps the content's offset between two bounds, both under the finger and after release.
 * refreshMoveNode derives the bounds from the sizes of window and content, so the setters that
 * change a size, the direction or the top space end with it. followMove shifts the content during
 * a drag; endedActionFuc and returnToRest pass a target to glideTo, which clamps it and starts the
 * easing.
 */
#include "core/ui/ScrollView.h"

#include <algorithm>

#include "core/ui/ControlFactory.h"
#include "engine/action/Actions.h"

namespace moonharbor {

using namespace engine::actions;

namespace {

constexpr double kTickSeconds = 0.1;
constexpr double kGlideSeconds = 1;
constexpr float kGlideFactor = 10;

}  // namespace

ScrollView::ScrollView(const SkinPtr& skin) : DragView(skin, Direction::Vertical) {
    for (const auto& entry : skin->children) {
        if (entry->type == "Image" || entry->type == "Image9") addChild(buildControl(entry));
        if (entry->type == "Container") setMoveNode();
    }
}

void ScrollView::init() {
    // The held points fade, so a finger that rests before it lifts starts no glide.
    addTimer([this] { dropOldestPoint(); }, kTickSeconds, kForever, this);
    openTimer();
}

void ScrollView::setMoveNode(ControlPtr content) {
    if (!content && childSkin()) {
        content = make<Control>(childSkin());
        content->setPosition(0, 0);
    }
    replaceContent(content);
    refreshMoveNode();
}

void ScrollView::refreshMoveNode() {
    if (!moveNode()) return;
    // A window of 300, a content of 1000 and a top space of 20 give minY = -720 and maxY = 20. A
    // content of 100 gives 180 for both, so it glides back there after a drag.
    const float slack = along(getContentSize()) - along(moveNode()->getContentSize());
    if (isVertical()) {
        startY = minY = slack - topSpace_;
        maxY = std::max(startY, topSpace_);
        moveNode()->setPositionY(startY);
    } else {
        minX = slack;
        maxX = 0;
    }
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    refreshMoveNode();
}

void ScrollView::setTopSpace(float space) {
    topSpace_ = space;
    refreshMoveNode();
}

void ScrollView::setContentSize(Size size) {
    DragView::setContentSize(size);
    refreshMoveNode();
}

void ScrollView::updateMoveNodeWidth(float width) {
    if (auto* content = moveNode()) content->setContentSize({width, content->getContentSize().height});
    refreshMoveNode();
}

void ScrollView::updateMoveNodeHeight(float height) {
    if (auto* content = moveNode()) content->setContentSize({content->getContentSize().width, height});
    refreshMoveNode();
}

void ScrollView::addElement(const DisplayObjectPtr& element) {
    const float height = element->getContentSize().height;
    setContentSize({getContentSize().width, getContentSize().height + height});
    // Positions count from the bottom, so the present children move up to free the lowest strip.
    for (const auto& entry : getChildren()) {
        entry->setPositionY(entry->getPositionY() + height);
    }
    addChild(element).setPositionY(0);
}

void ScrollView::touchBeganFuc(Vec2 point) {
    DragView::touchBeganFuc(point);
    // Without this the first step would be measured from where the previous touch ended.
    lastP_ = point;
}

void ScrollView::followMove(Vec2 point) {
    const float step = along(point - std::exchange(lastP_, point));
    // The rate is chosen before the step, and on a bound too: with bounceRate 0.5 a finger's 40
    // move the content by 20.
    moveNode()->setPosition(positionAt(offset() + step * (isAtOrBeyondBound() ? bounceRate : 1)));
}

void ScrollView::endedActionFuc(Vec2 point) {
    // At or beyond a bound the flick is ignored, and the clamp in glideTo brings the content back.
    glideTo(isAtOrBeyondBound() ? offset() : offset() + flicked(point) * kGlideFactor);
}

void ScrollView::returnToRest() {
    glideTo(offset());
}

void ScrollView::glideTo(float target) {
    // The upper bound wins: a content narrower than the window has its lower bound above it.
    target = std::min(std::max(target, lower()), upper());
    if (target == offset()) return;
    moveNode()->runAction(
        easeExponentialOut(moveBy(kGlideSeconds, positionAt(target) - moveNode()->getPosition())));
}

}  // namespace moonharbor
