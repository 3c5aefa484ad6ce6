// A carousel of overlapping items. The one nearest the window's centre is focused: on top, opaque and at
// full size. Every item needs a child "spr", whose opacity shows the focus.
// No layout of this client holds a focus list yet, so the whole carousel runs only under its tests. A screen
// that lets the player pick one of a few large cards by swiping would build one from its layout, set
// `setSelectedCB` to hear the pick, and read `selectedItem` when it has to know the focused card without
// waiting for the next pick.
#pragma once

#include <functional>

#include "core/ui/ItemView.h"

namespace moonharbor {

class FocusList : public ItemView {
public:
    static constexpr Direction UI_FOCUSLIST_HORIZONTAL = Direction::Horizontal;
    static constexpr Direction UI_FOCUSLIST_VERTICAL = Direction::Vertical;

    using SelectedCallback = std::function<void(int index, Control& item, int count)>;

    explicit FocusList(const SkinPtr& skin);

    /// The focus follows the row only while there is a callback.
    void setSelectedCB(SelectedCallback callback) { selectedCB_ = std::move(callback); }
    /// Glides or jumps until the item is at the centre, and tells the callback.
    void setSelectedItem(int index, bool isJump = false);
    /// 0 when no item is focused.
    int selectedItem() const { return selectedItem_; }

    /// Ignored once the row has all but left the window.
    void setItemsPos(Vec2 position) override;

private:
    void init() override;
    void onItemAdded(Control& added) override;
    void endedActionFuc(Vec2 point) override;
    void returnToRest() override {}

    void onFrame();
    bool isRowInWindow() const;
    /// Scales the items by their distance from the centre, and answers the nearest.
    int scaleItems();
    void adjustOrder();

    SelectedCallback selectedCB_;
    int selectedItem_ = 0;
    bool ended_ = false;  // a release waits for the row to stop before it snaps
};

}  // namespace moonharbor
