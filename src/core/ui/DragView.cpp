/*
 * Turns touches into movement of one content node inside a clipped window. touch() first lets the
 * private handlers track the finger, then tells listeners, then passes the touch on to Control. A
 * touch-down sets the anchor, moves go through followMove of the derived class, and a release goes
 * to endedActionFuc or returnToRest before the anchor and the held points are cleared. move_ is
 * set by any move, moveEvent_ only by travel beyond moveDistance.
 */
#include "core/ui/DragView.h"

#include <cmath>

#include "core/ui/ControlFactory.h"
#include "engine/base/Contract.h"
#include "engine/scene/ScissorNode.h"

namespace moonharbor {

DragView::DragView(const SkinPtr& skin, Direction direction)
    : Control(skin, std::make_shared<engine::ScissorNode>()), direction_(direction) {}

void DragView::createContent() {
    // With several pictures all are added, but background_ keeps just the last, so
    // setBackgroundVisible acts on that one.
    for (const auto& entry : getSkin()->children) {
        if (entry->type == "Image" || entry->type == "Image9") background_ = &addChild(buildControl(entry));
    }
    replaceContent(make<Control>(
        shareSkin({.name = "movenode", .width = getSkin()->width, .height = getSkin()->height})));
}

void DragView::replaceContent(const ControlPtr& content) {
    if (moveNode_) moveNode_->removeFromParent();
    moveNode_.reset();
    if (content) moveNode_ = share(addChild(content));
}

SkinPtr DragView::childSkin() const {
    SkinPtr last;
    for (const auto& entry : getSkin()->children) {
        if (entry->type == "Container") last = entry;
    }
    return last;
}

void DragView::setBackgroundVisible(bool visible) {
    if (const auto background = background_.lock()) background->setVisible(visible);
}

bool DragView::touch(TouchRecord& record) {
    if (enabled && moveNode_) onTouchEvent(record);

    const bool dragEnded = record.etype == Event::Touch_ended && moveEvent_;
    if (dragEnded || record.etype == Event::Touch_out || record.etype == Event::Touch_cancelled)
        moveEvent_ = false;
    // Listeners get the event before it is rewritten below, so they still see the end of a drag as
    // Touch_ended.
    dispatchEvent(Event::TouchEvent, record);
    if (!dragEnded) return Control::touch(record);

    // In place, so that the containers above see no tap either.
    record.etype = Event::Touch_out;
    Control::touch(record);
    return touchParent;
}

void DragView::onTouchEvent(const TouchRecord& record) {
    switch (record.etype) {
        case Event::Touch_began: touchBeganFuc(record.p); break;
        case Event::Touch_moved: touchMovedFuc(record.p); break;
        case Event::Touch_ended:
        case Event::Touch_out:
        case Event::Touch_cancelled: touchEndedFuc(record.p); break;
        case Event::Touch_over: break;
    }
}

void DragView::touchBeganFuc(Vec2 point) {
    anchor_ = Anchor{point, moveNode_->getPosition()};
    moveNode_->stopAllActions();
}

void DragView::touchMovedFuc(Vec2 point) {
    move_ = true;
    // A move may come without a touch-down; its point then becomes the anchor, with a travel of 0.
    if (!anchor_) touchBeganFuc(point);

    const Vec2 travel = point - anchor().finger;
    if (std::abs(travel.x) > moveDistance || std::abs(travel.y) > moveDistance) moveEvent_ = true;
    if (lastPos_.size() >= keepFrameTimes) dropOldestPoint();
    lastPos_.push_back(point);
    followMove(point);
}

void DragView::touchEndedFuc(Vec2 point) {
    // The next touch anywhere else brings one more "out", long after the finger has gone.
    if (!anchor_) return;
    if (move_) {
        endedActionFuc(point);
    } else {
        returnToRest();
    }
    anchor_.reset();
    lastPos_.clear();
    move_ = buffer_ = false;
}

float DragView::dragged(Vec2 point) const {
    return along(point - anchor().finger);
}

const DragView::Anchor& DragView::anchor() const {
    // touchBeganFuc sets it, and every override calls that first.
    if (!anchor_) fail("a drag with no finger down");
    return *anchor_;
}

void DragView::dropOldestPoint() {
    if (!lastPos_.empty()) lastPos_.erase(lastPos_.begin());
}

Vec2 DragView::dampedPosition(Vec2 point, bool beyond, float divisor) {
    // Anchoring anew at the first move beyond an end keeps the content from jumping: that move
    // leaves it where it is, and with a divisor of 2.5 the next 50 of finger travel shift it by
    // 20. buffer_ holds until the release, so the drag stays damped even when the content comes
    // back into range.
    if (beyond && !buffer_) {
        buffer_ = true;
        anchor_ = Anchor{point, moveNode_->getPosition()};
    }
    return positionAt(along(anchor().content) + dragged(point) / (buffer_ ? divisor : 1));
}

Vec2 DragView::positionAt(float newOffset) const {
    Vec2 position = moveNode_->getPosition();
    (isVertical() ? position.y : position.x) = newOffset;
    return position;
}

}  // namespace moonharbor
