/*
 * Lays the cart out as a scrolling grid of tickable cells and shows the totals of those still
 * ticked. The cells hold the selection: a tap flips one, and both the price and `tickedEntries`
 * are worked out afresh from them, so no separate sum can drift. Paying is passed on to the top
 * screen.
 */
#include "modules/face/ui/FaceBuyPopUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/ScrollView.h"
#include "core/utils/Toasts.h"
#include "modules/face/Face.h"
#include "modules/face/ui/FaceUI.h"

namespace moonharbor {
namespace {

constexpr int kColumns = 3;
constexpr Size kGridPitch{261, 318};

}  // namespace

std::vector<CartEntry> FaceBuyPopUI::tickedEntries() const {
    std::vector<CartEntry> entries;
    for (const FaceBuyItemUI* cell : cells_) {
        if (cell->isSelected()) entries.push_back(cell->data());
    }
    return entries;
}

void FaceBuyPopUI::init() {
    showBuyContent(Face::getInstance().cart.entries());
    // Comes after the grid is built, since the totals are read from its cells.
    showPrice();
    panel_.child("pay").addEventListener(Event::Released, &FaceBuyPopUI::onBuy, this);
    panel_.child("close").addEventListener(Event::Released, &FaceBuyPopUI::onClose, this);
}

void FaceBuyPopUI::showBuyContent(std::span<const CartEntry> list) {
    auto& view = panel_.child<ScrollView>("buyBar");
    const ControlPtr content = panel_.takeChild(panel_.child("buyBarCon"));
    for (const auto& entry : content->getChildren()) {
        entry->setVisible(false);
    }

    const Size window = view.getContentSize();
    // Rounds up: 7 entries give (7 + 2) / 3 = 3 rows, which need 3 * 318 = 954 in height.
    const int rows = (static_cast<int>(list.size()) + kColumns - 1) / kColumns;
    const float height = std::max(window.height, static_cast<float>(rows) * kGridPitch.height);
    content->setContentSize({window.width, height});
    content->setPosition(0, 0);

    // The layout's own cells are hidden, but the first still supplies the size and origin of the
    // grid.
    const Skin& first = *content->child("buyItem1").getSkin();
    for (int index = 0; const CartEntry& entry : list) {
        auto& slot = content->addChild(
            Common::createControl(fmt::format("editItem{}", entry.item->id), first.width, first.height));
        const int column = index % kColumns;
        const int row = index / kColumns;
        // Y grows upwards, so extra height lifts the first row to keep it at the top. In a window
        // of 600 with content of 954, it moves up by 354.
        slot.setPosition(first.x + static_cast<float>(column) * kGridPitch.width,
                         first.y + height - window.height - static_cast<float>(row) * kGridPitch.height);
        auto& cell = FaceCell::addTo<FaceBuyItemUI>(slot, entry);
        cell.addEventListener(
            Event::Released, [this, &cell] { onSelect(cell); }, this);
        cells_.push_back(&cell);
        ++index;
    }
    view.setMoveNode(content);
}

void FaceBuyPopUI::showPrice() {
    const CartTotals totals = totalsOf(tickedEntries());
    panel_.child<Label>("buyInfo.buyTitlePrice").setString(totals.diCount);
    panel_.child<Label>("buyInfo.buyTitlePrice2").setString(totals.siCount);
    panel_.child<Label>("buyInfo.buyTitleNum")
        .setString(fmt::format("已选{}件专属装扮：", totals.buyItemNum));
}

void FaceBuyPopUI::onSelect(FaceBuyItemUI& cell) {
    cell.setSelected(!cell.isSelected());
    showPrice();
}

void FaceBuyPopUI::onBuy() {
    if (tickedEntries().empty()) return Common::showMsg("未选择购买物品");
    top_.goBuy();
}

}  // namespace moonharbor
