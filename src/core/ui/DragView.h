// The base of the scrolling controls: a clipped window whose content follows the finger along one axis.
// It also filters touches, so that the release of a drag reaches the content as "out" and taps nothing.
#pragma once

#include <optional>
#include <vector>

#include "core/base/Control.h"

namespace moonharbor {

enum class Direction { Horizontal, Vertical };

class DragView : public Control {
public:
    float moveDistance = 50;         // the finger's travel, on either axis, that makes a touch a drag
    std::size_t keepFrameTimes = 4;  // move points held for the glide

    /// The content; null only in a scroll view that has none yet.
    Control* moveNode() const { return moveNode_.get(); }
    void setEnabled(bool value) { enabled = value; }

    bool touch(TouchRecord& record) override;

protected:
    /// Where the finger and the content were when the drag was last anchored.
    struct Anchor {
        Vec2 finger;
        Vec2 content;
    };

    DragView(const SkinPtr& skin, Direction direction);

    virtual void touchBeganFuc(Vec2 point);
    /// Moves the content for a finger now at `point`.
    virtual void followMove(Vec2 point) = 0;
    /// Glides after a drag that was released at `point`.
    virtual void endedActionFuc(Vec2 point) = 0;
    /// After a tap, whose touch-down may have stopped the content where it must not stay.
    virtual void returnToRest() = 0;

    /// Builds the layout's pictures as backgrounds beneath an empty content named "movenode".
    void createContent();
    void replaceContent(const ControlPtr& content);
    /// The last "Container" child of the layout node, or null.
    SkinPtr childSkin() const;
    void setBackgroundVisible(bool visible);

    /// Follows one to one, and from the first move that finds `beyond` true, at 1 / `divisor` of the way.
    Vec2 dampedPosition(Vec2 point, bool beyond, float divisor);

    bool isVertical() const { return direction_ == Direction::Vertical; }
    float along(Vec2 point) const { return isVertical() ? point.y : point.x; }
    float along(Size size) const { return isVertical() ? size.height : size.width; }
    /// The content's position along the axis, and its whole position with that part replaced.
    float offset() const { return along(moveNode_->getPosition()); }
    Vec2 positionAt(float newOffset) const;

    /// The way from the anchor, and from the oldest held point, to `point`.
    float dragged(Vec2 point) const;
    float flicked(Vec2 point) const { return lastPos_.empty() ? 0 : along(point - lastPos_.front()); }
    void dropOldestPoint();

    Direction direction_;

private:
    /// Only while a finger is down.
    const Anchor& anchor() const;
    void onTouchEvent(const TouchRecord& record);
    void touchMovedFuc(Vec2 point);
    void touchEndedFuc(Vec2 point);

    ControlPtr moveNode_;
    Weak<DisplayObject> background_;
    std::optional<Anchor> anchor_;  // while a finger is down
    std::vector<Vec2> lastPos_;     // oldest first
    bool move_ = false;             // the finger has moved
    bool moveEvent_ = false;        // and has gone far enough for a drag
    bool buffer_ = false;           // the drag is damped
};

}  // namespace moonharbor
