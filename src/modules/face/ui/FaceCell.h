// What the cells of the catalogue, the colour pop-up and the checkout share: a picture, a price line and a
// tick. A release on a cell raises Event::Released, unless it ends a drag of the view around it.
#pragma once

#include "core/base/Control.h"
#include "modules/face/FaceCart.h"

namespace moonharbor {

class FaceCell : public Control {
public:
    /// Makes the cell and puts it in the middle of `slot`, which then takes touches all over the cell.
    template <class Cell, class... Args>
    static Cell& addTo(Control& slot, Args&&... args) {
        auto& cell = slot.addChild(make<Cell>(std::forward<Args>(args)...));
        cell.centerIn(slot);
        return cell;
    }

    bool isSelected() const { return selectedBg_.isVisible(); }
    void setSelected(bool selected) { selectedBg_.setVisible(selected); }

protected:
    FaceCell(std::string_view skinPath, const std::string& sheet);

    /// Without a row the line stays empty.
    void showPrice(const FaceItem* row, bool owned);

    /// Fits the row's thumbnail into `area` of the picture ground; nothing when it cannot be loaded.
    void showThumbnail(const FaceItem& row, Rect area);

    void showInBar(std::string_view childName, bool visible);

private:
    void centerIn(Control& slot);

    Control& itemBar_ = child("itemBar");
    DisplayObject& selectedBg_ = child<DisplayObject>("selectedBg");
};

}  // namespace moonharbor
