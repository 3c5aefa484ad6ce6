/*
 * Keeps a numbered row or column of items inside the content of a DragView. items_ holds them in
 * order, addItem and destroyItem change it together with the content's children, and resetList
 * turns it into positions and a content length. lower() derives the scroll range from that length,
 * and followMove and fling work against this range. Adding leaves the layout to onItemAdded, while
 * removeItem and removeAllItem lay out the rest themselves.
 */
#include "core/ui/ItemView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"

namespace moonharbor {

using namespace engine::actions;

namespace {

constexpr double kFlingSeconds = 0.8;
constexpr double kReboundSeconds = 0.2;

}  // namespace

ItemView::ItemView(const SkinPtr& skin, Direction direction, float pitch)
    : DragView(skin, direction), pitch_(pitch) {
    createContent();
    resetList();
}

int ItemView::addItem(ControlPtr added, std::optional<int> num) {
    const int count = getItemCount() + 1;
    const int place = std::min(num.value_or(count), count);
    require(place >= 1, "invalid num");
    if (!added) added = make<Control>(shareSkin(getItemSkin()));

    require(!added->getParent(), "child._parent not nil");
    added->name = "item" + std::to_string(count);
    moveNode()->addChild(added);
    items_.insert(items_.begin() + place - 1, added);
    onItemAdded(*added);
    return place;
}

void ItemView::destroyItem(int num) {
    item(num).removeFromParent();
    items_.erase(items_.begin() + num - 1);
}

void ItemView::removeItem(std::optional<int> num) {
    if (items_.empty()) return;
    destroyItem(num.value_or(getItemCount()));
    resetList();
}

void ItemView::removeAllItem() {
    while (!items_.empty()) {
        destroyItem(getItemCount());
    }
    resetList();
}

// The same `added` goes to each addItem call, which requires an item without a parent, so pass one
// only when a single item is missing.
void ItemView::setItemNum(int num, const ControlPtr& added) {
    require(num >= 0, "invalid num");
    while (getItemCount() < num) {
        addItem(added);
    }
    while (getItemCount() > num) {
        removeItem();
    }
}

Control* ItemView::getItemByNum(int num) const {
    return num >= 1 && num <= getItemCount() ? items_[num - 1].get() : nullptr;
}

Control& ItemView::item(int num) const {
    auto* found = getItemByNum(num);
    require(found, "invalid num");
    return *found;
}

Skin ItemView::getItemSkin() const {
    const auto skin = childSkin();
    if (!skin) fail("list has no item template: " + name);
    return *skin;
}

void ItemView::setDirection(Direction direction) {
    direction_ = direction;
    resetList();
}

void ItemView::setBtwSpace(float distance) {
    btwSpace_ = distance;
    resetList();
}

void ItemView::setTopSpace(float distance) {
    topSpace_ = distance;
    resetList();
}

void ItemView::setContentSize(Size size) {
    DragView::setContentSize(size);
    moveNode()->setContentSize(size);
    resetList();
}

void ItemView::resetList(bool raw) {
    float length = 2 * topSpace_;
    float stacked = 0;
    for (int num = getItemCount(); num >= 1; --num) {
        auto& placed = item(num);
        // Names count from the end and from 0: of three items, number 1 becomes "item2" and number
        // 3 "item0".
        placed.name = "item" + std::to_string(getItemCount() - num);

        const float extent = along(placed.getContentSize());
        const float step = extent * pitch_ + btwSpace_;
        if (isVertical()) {
            placed.setPositionY(stacked + btwSpace_);
        } else {
            placed.setPositionX(topSpace_ + static_cast<float>(num - 1) * step);
        }
        stacked += step;
        length += num == 1 ? extent + btwSpace_ : step;
    }

    const Size window = getContentSize();
    // Uses the length before the last gap is taken off. For a column of three items 100 high, a
    // pitch of 1 and the default spaces, that is 10 + 3 * 105 = 325, so a window of 600 starts at
    // 275. The stored length is 320, and lower() gives 600 - 320 - 5 = 275 too.
    if (!raw) moveNode()->setPosition(0, isVertical() ? window.height - length : 0);
    if (!items_.empty()) length -= btwSpace_;
    moveNode()->setContentSize(isVertical() ? Size{window.width, length} : Size{length, window.height});
}

float ItemView::lower() const {
    return along(getContentSize()) - along(moveNode()->getContentSize()) - (isVertical() ? btwSpace_ : 0);
}

void ItemView::followMove(Vec2 point) {
    // Content shorter than the window has lower() above 0, so one of the two tests holds at any
    // offset and the drag is damped from its first move.
    setItemsPos(dampedPosition(point, offset() < lower() || offset() > 0, bufferFactor));
}

void ItemView::fling(Vec2 point) {
    if (std::abs(dragged(point)) <= moveDistance || std::abs(flicked(point)) <= distanceLevel) return;

    const float distance = flicked(point) * distanceFactor;
    const float target = offset() + distance;
    // std::clamp requires that lower() is not above 0, so call fling only for content that fills
    // the window.
    const float bound = std::clamp(target, lower(), 0.f);
    if (bound == target) {
        moveNode()->runAction(easeSineOut(moveTo(kFlingSeconds, positionAt(target))));
        return;
    }
    // The glide is cut to the part of the way that fits. From offset -200, a flick of 30 at the
    // default factor gives a distance of 300 and a target of 100, beyond 0: share is 2/3, so the
    // content runs about 67 past the end in about 0.53 seconds and then comes back.
    const float share = (bound - offset()) / distance;
    const float overshoot = bound + std::copysign(actionBuffer * share, distance);
    moveNode()->runAction(sequence(easeSineOut(moveTo(kFlingSeconds * share, positionAt(overshoot))),
                                   moveTo(kReboundSeconds, positionAt(bound))));
}

}  // namespace moonharbor
