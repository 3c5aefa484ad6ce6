// A scrolling run of items, from the top down or from left to right. It has no selection of its own:
// screens listen on the items.
// The one list in use, the login screen's server list, only fills and scrolls. `removeBackItem` (which cuts
// the tail of a list in place, as a list that shortens while it is read would do) and `setIndent` (which
// bends a horizontal row into an arc, for a row of cards) are there for the next list that needs them; only
// their tests call them now.
#pragma once

#include "core/ui/ItemView.h"

namespace moonharbor {

class List : public ItemView {
public:
    static constexpr Direction UI_LIST_HORIZONTAL = Direction::Horizontal;
    static constexpr Direction UI_LIST_VERTICAL = Direction::Vertical;

    /// Towards the first item, or towards the last.
    enum Page { UI_LIST_PAGE_LEFT = 1, UI_LIST_PAGE_RIGHT = -1 };

    explicit List(const SkinPtr& skin) : ItemView(skin, Direction::Vertical, 1) {}

    /// Removes item `num` (or the last) and all after it; the others keep their places on screen.
    void removeBackItem(std::optional<int> num = {});

    void showBottom();
    /// Brings the item to the top of a column, or to the centre of a row.
    void showTopItem(int num);
    /// Scrolls by `num` items, or bounces at an end.
    void turnPage(Page direction = UI_LIST_PAGE_LEFT, int num = 1);
    /// Bends a row into an arc: items rise with their distance from the centre.
    void setIndent(float indent = 60);

private:
    void onItemAdded(Control& added) override;
    void endedActionFuc(Vec2 point) override;
    void returnToRest() override;

    /// The nearest offset at which the items may stay.
    float restingOffset() const;
    void centerItem(int num);
    void slideTo(float target, double seconds);
    void updateIndent();

    float indent_ = 0;
};

}  // namespace moonharbor
