/*
 * Lays pages side by side or one below another on a single moving node and shows one by moving
 * that node. A touch-down notes the nearest page, and the release chooses between a flip to its
 * neighbour and a return to the nearest page. Releases, jumps and interrupted moves all end in
 * `settleOn`, whose move closes with `flipUnit`; there the current page is brought up to date and
 * the event raised. Adding, removing or turning the pages places them all anew.
 */
#include "core/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "core/base/UiState.h"
#include "engine/action/Actions.h"

namespace moonharbor {

using namespace engine::actions;

namespace {

constexpr float kDistanceLevel = 5;  // the least flick of a fast flip
constexpr float kBufferFactor = 2;   // divides the finger's way beyond the first or last page
constexpr double kReturnSeconds = 0.2;
constexpr double kSettleSeconds = 0.3;

}  // namespace

PageView::PageView(const SkinPtr& skin) : DragView(skin, Direction::Horizontal) {
    createContent();
    for (const auto& entry : skin->children) {
        if (entry->type == "Container") addUnit(entry);
    }
    // 0 stands for no pages; otherwise the first is current.
    currentUnit_ = std::min(unitNum(), 1);
}

Control& PageView::unit(int num) const {
    require(num >= 1 && num <= unitNum(), "invalid num");
    return *units_[num - 1];
}

void PageView::addUnit(SkinPtr skin) {
    if (!skin) skin = childSkin();
    Skin page{.name = "unit" + std::to_string(unitNum() + 1),
              .width = getSkin()->width,
              .height = getSkin()->height};
    if (skin) page.children.push_back(std::move(skin));
    moveNode()->addChild(units_.emplace_back(make<Control>(shareSkin(std::move(page)))));
    placeUnits();
}

void PageView::removeUnit(std::optional<int> num) {
    const int removed = num.value_or(unitNum());
    if (unitNum() < 2 || removed < 1 || removed > unitNum()) return;
    unit(removed).removeFromParent();
    units_.erase(units_.begin() + removed - 1);
    placeUnits();
    // Only a removal without a number glides to the new last page; a numbered one leaves the
    // scroll position as it is.
    if (!num && !isVertical()) moveNode()->runAction(moveTo(kReturnSeconds, placeOf(unitNum())));
}

void PageView::setUnitNum(int num, const SkinPtr& skin) {
    while (unitNum() < num) {
        addUnit(skin);
    }
    // `removeUnit` refuses to take the last page, so without the floor of 1 a `num` of 0 would
    // loop for ever. A negative `num` removes nothing.
    while (num >= 0 && unitNum() > std::max(num, 1)) {
        removeUnit(unitNum());
    }
    currentUnit_ = 1;
    selectUnit(1);
}

void PageView::setDirection(Direction direction) {
    direction_ = direction;
    placeUnits();
}

void PageView::setSpeedMulti(float factor) {
    // The factor is shared and multiplied, so calls add up: 2 and then 3 make 6. Zero and negative
    // factors are ignored.
    if (factor > 0) UiState::getInstance().pageSpeedFactor *= factor;
}

void PageView::placeUnits() {
    for (int num = 1; num <= unitNum(); ++num) {
        unit(num).name = "unit" + std::to_string(num);
        setUnitPos(unit(num), num);
    }
}

void PageView::setUnitPos(Control& page, int num) {
    const Vec2 place = placeOf(num);
    // A page sits at the negative of the offset that shows it, so the two cancel out. With pages
    // 300 wide, page 3 sits at x 600 and shows when the node is at -600; as the last page it makes
    // the content 300 + 600 = 900 wide.
    page.setPosition(Vec2{} - place);
    if (num != unitNum()) return;

    // Vertical pages hang below the origin, so the hit box has to reach down there.
    moveNode()->setContentSize({getSkin()->width - place.x, getSkin()->height + place.y});
    moveNode()->adjustTouchBox(0, place.y, 0, 0);
}

Vec2 PageView::placeOf(int num) const {
    const float way = static_cast<float>(num - 1) * along(getSkin()->size());
    return isVertical() ? Vec2{0, way} : Vec2{-way, 0};
}

int PageView::nearestUnit() const {
    // Rounds to the closest page. With pages 300 wide, an offset of -440 gives floor(-1.47 + 0.5)
    // = -1 and so page 2, which rests at -300.
    const int pages = static_cast<int>(std::floor(offset() / along(getSkin()->size()) + 0.5f));
    return isVertical() ? 1 + pages : 1 - pages;
}

void PageView::selectUnit(int index, double seconds) {
    if (index >= 1 && index <= unitNum()) settleOn(index, seconds);
}

void PageView::touchBeganFuc(Vec2 point) {
    DragView::touchBeganFuc(point);
    currentUnit_ = nearestUnit();
}

void PageView::followMove(Vec2 point) {
    // Only a drag past the first page's start or the last page's end is damped, and only once it
    // exceeds `moveDistance`.
    const bool outward = (currentUnit_ == 1 && draggedOnward(point) < -moveDistance) ||
                         (currentUnit_ == unitNum() && draggedOnward(point) > moveDistance);
    setUnitsPos(dampedPosition(point, outward, kBufferFactor));
}

void PageView::endedActionFuc(Vec2 point) {
    if (units_.empty()) {
        moveNode()->runAction(moveTo(kSettleSeconds, {}));
        return;
    }

    const int nearest = nearestUnit();
    const float flick = std::abs(flicked(point));
    if (nearest < 1 || nearest > unitNum()) {
        // The number is outside the pages here; `settleOn` clamps it to the first or last.
        settleOn(nearest, kReturnSeconds);
    } else if (std::abs(dragged(point)) > moveDistance && flick > kDistanceLevel) {
        const float speed = UiState::getInstance().pageSpeedFactor;
        // The flip counts from the page at touch-down, so one flick moves one page at most. A
        // harder flick is quicker: a factor of 10 and a flick of 25 give 10 / (25 + 25) = 0.2
        // seconds.
        settleOn(currentUnit_ + (draggedOnward(point) > 0 ? 1 : -1), speed / (flick + 2.5f * speed));
    } else {
        settleOn(nearest, kSettleSeconds);
    }
}

void PageView::returnToRest() {
    if (units_.empty()) return;
    const int nearest = std::clamp(nearestUnit(), 1, unitNum());
    // A touch may have stopped a move just as it reached its page. The flag makes it settle again
    // even then, so the event still comes.
    if (settling_ || getUnitsPos() != placeOf(nearest)) settleOn(nearest, kSettleSeconds);
}

void PageView::settleOn(int num, double seconds) {
    settling_ = true;
    // Stopping the earlier move also drops its closing call, so a replaced jump raises no event of
    // its own.
    moveNode()->stopAllActions();
    moveNode()->runAction(sequence(moveTo(seconds, placeOf(std::clamp(num, 1, unitNum()))),
                                   call(weakly(this, &PageView::flipUnit))));
}

void PageView::flipUnit() {
    // Cleared before the event goes out, so that a listener may start the next jump and have its
    // flag stand.
    settling_ = false;
    currentUnit_ = nearestUnit();
    setUnitsPos(placeOf(currentUnit_));  // free of the move's rounding
    dispatchEvent(Event::FlipUnitEvent, {getUnitsPos(), currentUnit_});
}

}  // namespace moonharbor
