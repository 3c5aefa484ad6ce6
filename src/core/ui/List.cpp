/*
 * Scrolls a run of items by moving the node that holds them all. A drag that ends inside the range
 * may fling on, and one that ends outside glides back to the resting offset. Jumps and page turns
 * work out a target offset and slide to it. A row's offset runs from 0 at its first item down to
 * `lower()` at its last, while a column rests at `lower()` when its top shows and at 0 when its
 * bottom does.
 */
#include "core/ui/List.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"

namespace moonharbor {

using namespace engine::actions;

void List::onItemAdded(Control& added) {
    resetList(true);
    // A column grows upward from its origin; lowering it keeps the earlier items where they were.
    if (isVertical()) setItemsPos(positionAt(offset() - added.getContentSize().height - getBtwSpace()));
}

void List::removeBackItem(std::optional<int> num) {
    if (getItemCount() == 0) return;
    const int first = num.value_or(getItemCount());
    require(first >= 1, "invalid num");

    float removedHeight = 0;
    // Going from the tail keeps the numbers of the items still to be removed valid. Two items of
    // height 40 with a gap of 5 add up to 90, by which a column is then raised, undoing the
    // lowering done as they were added.
    for (int last = getItemCount(); last >= first; --last) {
        removedHeight += item(last).getContentSize().height + getBtwSpace();
        destroyItem(last);
    }
    resetList(true);
    if (isVertical()) setItemsPos(positionAt(offset() + removedHeight));
}

float List::restingOffset() const {
    // The clamp needs `lower()` to be at most 0. When all items fit there is one resting place:
    // the top of a column or the left end of a row.
    if (showNotAll()) return std::clamp(offset(), lower(), 0.f);
    return isVertical() ? lower() : 0;
}

void List::endedActionFuc(Vec2 point) {
    // The exact comparison holds because the clamp returns an offset within the range unchanged.
    if (showNotAll() && offset() == restingOffset()) {
        fling(point);
    } else {
        returnToRest();
    }
}

void List::returnToRest() {
    if (offset() != restingOffset()) moveNode()->runAction(moveTo(0.2, positionAt(restingOffset())));
}

void List::slideTo(float target, double seconds) {
    moveNode()->runAction(easeSineOut(moveTo(seconds, positionAt(target))));
}

void List::showBottom() {
    if (showNotAll()) moveNode()->setPositionY(0);
}

void List::showTopItem(int num) {
    if (!getItemByNum(num) || !showNotAll()) return;
    moveNode()->stopAllActions();
    if (!isVertical()) {
        centerItem(num);
    } else if (num > 1) {
        setItemsPos(positionAt(offset() + item(1).getPositionY() - item(num).getPositionY() + getBtwSpace()));
    }
}

void List::centerItem(int num) {
    const float middle = getContentSize().width / 2;
    const float width = item(num).getContentSize().width;
    const float step = width + getBtwSpace();

    // This many items at either end cannot reach the centre.
    const float room = middle - topSpace() - width / 2;
    // With a window of 500, items of 100, a gap of 20 and no top space, `room` is 200 and `step`
    // 120, so two items at either end only slide to that end. Item 3 gets 200 - 240 = -40, which
    // brings its centre from 290 to 250.
    const int atEnd = room > 0 ? static_cast<int>(room / step) + 1 : 0;
    if (num <= atEnd) {
        slideTo(0, 0.2);
    } else if (num > getItemCount() - atEnd) {
        slideTo(lower(), 0.3);
    } else {
        slideTo(room - static_cast<float>(num - 1) * step, 0.3);
    }
}

void List::turnPage(Page direction, int num) {
    if (getItemCount() == 0) return;

    const bool atEnd =
        direction == UI_LIST_PAGE_LEFT ? offset() == 0 : std::abs(offset()) >= std::abs(lower());
    if (!showNotAll() || (!isVertical() && atEnd)) {
        const float nudge = direction == UI_LIST_PAGE_LEFT ? 10 : -9;
        moveNode()->runAction(sequence(moveBy(0.1, {nudge, 0}), easeSineIn(moveBy(0.1, {-nudge, 0}))));
        return;
    }
    const float step = along(item(1).getContentSize()) + getBtwSpace();
    // The enum's values are signs: paging left raises the offset. With a step of 110, two items
    // left from -330 leads to -110.
    const float target = offset() + static_cast<float>(direction * num) * step;
    slideTo(isVertical() ? target : std::clamp(target, lower(), 0.f), 0.2);
}

void List::setIndent(float indent) {
    indent_ = indent;
    openTimer();
    // The arc depends on the scroll offset, which changes during drags and slides, so the heights
    // are worked out anew on each frame event.
    addEventListener(Event::Frame, &List::updateIndent, this);
}

void List::updateIndent() {
    if (isVertical()) return;
    const float window = getContentSize().width;
    for (const auto& raised : itemContainer()) {
        const auto& skin = *raised->getSkin();
        // In a window of 500, an item 100 wide is central at x 200. One at x 450 is 250 away and,
        // with an indent of 60, rises by 250 * 60 / 500 = 30 above its layout height.
        const float fromCenter = (window - skin.width) / 2 - (raised->getPositionX() + offset());
        raised->setPositionY(skin.y + std::abs(fromCenter) * indent_ / window);
    }
}

}  // namespace moonharbor
