// Shows one window-sized page at a time. It raises "flipUnit" whenever a drag or a jump has come to rest
// on a page. Pages count from 1.
// Its two users, the avatar editor's catalogue and its colour pop-up, set the page count, jump to a page and
// read the page shown. What they leave unused is for a paged screen with arrow buttons (`nextPage`,
// `prePage`), a slower flip (`setSpeedMulti`), an indicator that follows the pages while they move
// (`getUnitsPos`, `getUnitsPosX`, `getUnitsPosY`, `setUnitsPos`), an opening animation on the first page
// (`beginAction`) or a walk over all pages at once (`unitContainer`).
#pragma once

#include <optional>
#include <vector>

#include "core/ui/DragView.h"

namespace moonharbor {

class PageView : public DragView {
public:
    static constexpr Direction UI_PageView_HORIZONTAL = Direction::Horizontal;
    static constexpr Direction UI_PageView_VERTICAL = Direction::Vertical;

    explicit PageView(const SkinPtr& skin);

    /// Each page holds one control, named after the node it was built from.
    const std::vector<ControlPtr>& unitContainer() const { return units_; }
    Control& unit(int num) const;
    int unitNum() const { return static_cast<int>(units_.size()); }
    /// The nearest page at the last touch-down or "flipUnit".
    int currentUnit() const { return currentUnit_; }

    /// Appends a page built from `skin`, else from the layout's template.
    void addUnit(SkinPtr skin = nullptr);
    /// Removes page `num` or the last, but never the only one.
    void removeUnit(std::optional<int> num = {});
    /// Adds or removes pages at the end, then jumps to the first.
    void setUnitNum(int num, const SkinPtr& skin = nullptr);

    /// Puts `page` where page `num` belongs; the last page also sizes the content.
    void setUnitPos(Control& page, int num);

    /// An index outside the pages does nothing.
    void selectUnit(int index, double seconds = 0.2);
    void nextPage() { selectUnit(currentUnit_ + 1); }
    void prePage() { selectUnit(currentUnit_ - 1); }

    void setDirection(Direction direction);
    /// Lengthens the fast flip of every paged view by a factor.
    static void setSpeedMulti(float factor);

    Vec2 getUnitsPos() const { return moveNode()->getPosition(); }
    float getUnitsPosX() const { return getUnitsPos().x; }
    float getUnitsPosY() const { return getUnitsPos().y; }
    void setUnitsPos(Vec2 position) { moveNode()->setPosition(position); }
    /// Runs the action on the first page.
    void beginAction(engine::ActionPtr action) { unit(1).runAction(std::move(action)); }

private:
    void touchBeganFuc(Vec2 point) override;
    void followMove(Vec2 point) override;
    void endedActionFuc(Vec2 point) override;
    void returnToRest() override;

    void placeUnits();
    /// The position of the pages at which page `num` is shown.
    Vec2 placeOf(int num) const;
    /// May lie outside the pages.
    int nearestUnit() const;
    /// The finger's way from the anchor, positive towards later pages.
    float draggedOnward(Vec2 point) const { return isVertical() ? dragged(point) : -dragged(point); }
    void settleOn(int num, double seconds);
    void flipUnit();

    std::vector<ControlPtr> units_;
    int currentUnit_ = 0;
    bool settling_ = false;  // a move has started whose "flipUnit" is still owed
};

}  // namespace moonharbor
