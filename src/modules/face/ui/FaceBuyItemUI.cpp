/*
 * Builds a bare entry frame and hides everything in it but one currency's icon.
 */
#include "modules/face/ui/FaceBuyItemUI.h"

namespace moonharbor {

ControlPtr FaceBuyItemUI::getCoin(int type) {
    auto cell = make<Control>("res/face/FaceItemSkin", Sheets{"res/face/FaceItem.plist"});
    cell->name = "coinType" + std::to_string(type);
    for (const auto& entry : cell->getChildren()) {
        entry->setVisible(entry->name == "itemBar");
    }
    for (const auto& entry : cell->child("itemBar").getChildren()) {
        // A type outside 1 to 3, such as 0, hides every child of the bar.
        entry->setVisible(entry->name == "rmbTips" ? type == 1
                                                   : entry->name == "moneyTips" && (type == 2 || type == 3));
    }
    return cell;
}

}  // namespace moonharbor
