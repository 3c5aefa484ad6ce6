/*
 * Runs the carousel from two sides: touches move the row through DragView and ItemView, and
 * onFrame reads where the row has got to. On each frame of a horizontal row scaleItems sizes the
 * items and finds the nearest, and adjustOrder restacks them when the focus changes. A release
 * sets ended_, and once the row's actions are over onFrame calls setSelectedItem, which centres
 * the focused item and tells the callback.
 */
#include "core/ui/FocusList.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"

namespace moonharbor {

using namespace engine::actions;

namespace {

constexpr float kItemOverlap = 0.18f;
constexpr float kLeastInWindow = 30;
constexpr int kShownEachSide = 3;
constexpr std::uint8_t kUnfocusedOpacity = 150;

}  // namespace

FocusList::FocusList(const SkinPtr& skin) : ItemView(skin, Direction::Horizontal, kItemOverlap) {
    distanceFactor = 0.2f;
    // Items are placed by their centres, so they reach beyond the row's own box.
    moveNode()->adjustTouchBox(skin->width / 2, 0);
}

void FocusList::init() {
    addEventListener(Event::Frame, &FocusList::onFrame, this);
    openTimer();
}

void FocusList::onItemAdded(Control& added) {
    added.setAnchorPoint(0.5f, 0.5f);
    added.setPosition(getSkin()->width / 2, getSkin()->height / 2);
    added.addEventListener(
        Event::Released,
        [this, tapped = &added] {
            // The number is looked up at the tap, because items added or removed since may have
            // shifted it.
            const auto& items = itemContainer();
            setSelectedItem(
                static_cast<int>(std::ranges::find(items, tapped, &ControlPtr::get) - items.begin()) + 1);
        },
        this);
    resetList();
}

void FocusList::setSelectedItem(int index, bool isJump) {
    selectedItem_ = index;
    auto* focused = getItemByNum(index);
    if (!focused) return;

    const Vec2 centered{getContentSize().width / 2 - focused->getPositionX(), getItemsPosY()};
    moveNode()->stopAllActions();
    if (isJump) {
        moveNode()->setPosition(centered);
    } else {
        moveNode()->runAction(easeSineOut(moveTo(0.3, centered)));
    }
    adjustOrder();
    if (selectedCB_) selectedCB_(index, *focused, getItemCount());
}

bool FocusList::isRowInWindow() const {
    const float x = getItemsPosX();
    return x > kLeastInWindow - moveNode()->getContentSize().width &&
           x < getContentSize().width - kLeastInWindow;
}

void FocusList::setItemsPos(Vec2 position) {
    if (isRowInWindow()) ItemView::setItemsPos(position);
}

void FocusList::endedActionFuc(Vec2 point) {
    // Set even when the row is too far out to glide, so that the snap still brings it back.
    ended_ = true;
    if (isVertical()) {
        if (showNotAll() && offset() >= lower() && offset() <= 0) fling(point);
    } else if (isRowInWindow()) {
        const float distance = std::min(flicked(point) * distanceFactor, getContentSize().width / 16);
        moveNode()->runAction(easeSineOut(moveBy(0.2, {distance, 0})));
    }
}

void FocusList::onFrame() {
    if (!isVertical()) {
        const int nearest = scaleItems();
        if (selectedCB_ && nearest != selectedItem_) {
            selectedItem_ = nearest;
            adjustOrder();
        }
    }
    // Comes after the update above, so that the snap goes to the item now nearest. Without a
    // callback selectedItem_ has not followed the row, which then returns to the item chosen
    // before.
    if (ended_ && moveNode()->numberOfRunningActions() == 0) {
        ended_ = false;
        setSelectedItem(selectedItem_);
    }
}

int FocusList::scaleItems() {
    const float window = getContentSize().width;
    // Starting from the window's width leaves out items a full window away or farther; with none
    // closer the answer is 0. At a width of 600, an item 150 off the centre gets scale 0.75.
    float least = window;
    int nearest = 0;
    for (int num = 1; num <= getItemCount(); ++num) {
        const float fromCenter = std::abs(offset() + item(num).getPositionX() - window / 2);
        item(num).setScale(1 - fromCenter / window);
        if (fromCenter < least) {
            least = fromCenter;
            nearest = num;
        }
    }
    return nearest;
}

void FocusList::adjustOrder() {
    std::vector<std::pair<int, Control*>> byDistance;
    for (int num = 1; num <= getItemCount(); ++num) {
        byDistance.emplace_back(std::abs(num - selectedItem_), &item(num));
    }
    // Farthest first, so that the focused item is raised last and ends on top. With five items and
    // 3 selected the order is 1, 5, 2, 4, 3. The last entry is the closest number even when
    // selectedItem_ names no item.
    std::ranges::stable_sort(byDistance, std::greater{}, &std::pair<int, Control*>::first);

    for (const auto& [distance, shown] : byDistance) {
        const bool focused = shown == byDistance.back().second;
        shown->setTop();
        shown->setVisible(focused || distance <= kShownEachSide);
        shown->child<DisplayObject>("spr").setOpacity(focused ? 255 : kUnfocusedOpacity);
    }
}

}  // namespace moonharbor
