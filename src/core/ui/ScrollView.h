// Shows one content control through a clipped window. Released, the content eases back inside its bounds
// or glides on and stops at one.
// The lobby's mode cards, the avatar editor, the shop and the vote record hand it a content and scroll it.
// `updateMoveNodeHeight` (the content grows while shown, as a log that lengthens), `clearMoveNode` (a list
// emptied in place) and `addElement` (a window that grows by one element at a time below the others) are for
// screens that change their content after the first fill; none of this client does yet.
#pragma once

#include "core/ui/DragView.h"

namespace moonharbor {

class ScrollView : public DragView {
public:
    static constexpr Direction UI_HORIZONTAL = Direction::Horizontal;
    static constexpr Direction UI_VERTICAL = Direction::Vertical;

    explicit ScrollView(const SkinPtr& skin);

    float bounceRate = 0.5f;  // the share of the finger's way that counts at or beyond a bound

    // The content's rest position and bounds. A screen may overwrite them until the next refresh.
    float startY = 0;
    float minY = 0;
    float maxY = 0;
    float minX = 0;
    float maxX = 0;

    /// Clears the present content and adopts `content`, or builds one from the layout's template.
    void setMoveNode(ControlPtr content = nullptr);
    void clearMoveNode() { replaceContent(nullptr); }
    /// Works out the bounds, and puts a vertical content at rest.
    void refreshMoveNode();

    void setDirection(Direction direction);
    void setTopSpace(float space);
    void setContentSize(Size size) override;
    void updateMoveNodeWidth(float width);
    void updateMoveNodeHeight(float height);
    /// Grows the window downward by the element's height and puts the element there.
    void addElement(const DisplayObjectPtr& element);

private:
    void init() override;
    void touchBeganFuc(Vec2 point) override;
    void followMove(Vec2 point) override;
    void endedActionFuc(Vec2 point) override;
    void returnToRest() override;

    float lower() const { return isVertical() ? minY : minX; }
    float upper() const { return isVertical() ? maxY : maxX; }
    bool isAtOrBeyondBound() const { return offset() >= upper() || offset() <= lower(); }
    void glideTo(float target);

    float topSpace_ = 0;
    Vec2 lastP_;
};

}  // namespace moonharbor
