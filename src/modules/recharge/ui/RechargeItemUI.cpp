/*
 * Builds one cell of the shop's list from a skin that holds a part for either currency. The
 * subclass's init() puts the other part away, lets showPart() fill in picture and amount, then
 * sets the price and wires the button. A tap goes back through a weak reference to the shop, which
 * decides how the purchase goes on.
 */
#include "modules/recharge/ui/RechargeItemUI.h"

#include <fmt/core.h>

#include "core/ui/Controls.h"
#include "core/ui/OneLine.h"
#include "modules/recharge/ui/RechargeUI.h"

namespace moonharbor {
namespace {

constexpr float kPriceIconShift = 10;

}  // namespace

RechargeItemUI::RechargeItemUI(Product data, RechargeUI& top)
    : Control("res/recharge/RechargeItemSkin", {"res/recharge/RechargeItem.plist"}),
      data_(std::move(data)),
      top_(&top) {}

// `partName` is also the prefix of the children's names: for "di", slot 2 is made of "di2Pic" and
// "di2Txt".
Control& RechargeItemUI::showPart(std::string_view partName, std::string_view unit) {
    Control& part = child(partName);
    for (int slot = 1; slot <= Product::kPictureCount; ++slot) {
        part.child<Image>(fmt::format("{}{}Pic", partName, slot)).setVisible(false);
        // The last slot's label carries the amount, whichever picture shows.
        auto& amount = part.child<Label>(fmt::format("{}{}Txt", partName, slot));
        amount.setVisible(slot == Product::kPictureCount);
        if (amount.isVisible()) showOnOneLine(amount, fmt::format("{}{}", data_.data.goodsCount, unit));
    }
    // Must follow the loop, which would hide the chosen picture again.
    part.child<Image>(data_.data.pic).setVisible(true);
    return part;
}

void RechargeDiItemUI::init() {
    child("si").setVisible(false);
    Control& part = showPart("di", "钻石");
    showOnOneLine(part.child<Label>("pay.payTxt"), data_.shortPrice() + "元");
    part.child<Image>("hot").setVisible(false);
    part.child<Image>("value").setVisible(false);
    part.child<Button>("pay").addEventListener(Event::Released, &RechargeDiItemUI::onPay, this);
}

void RechargeDiItemUI::onPay() {
    // The tap does nothing once the shop is gone.
    if (const auto shop = top_.lock()) shop->buyDiamonds(data_);
}

void RechargeSiItemUI::init() {
    removeChildByName("di");
    Control& part = showPart("si", "银币");
    auto& icon = part.child<Image>("rmbTips");
    // The icon moves before it is measured below, so the room kept for it matches its final place.
    icon.setPositionX(icon.getPositionX() + kPriceIconShift);
    icon.marginMiddle();
    auto& pay = part.child<Button>("pay");
    // The price is centred in its button, so it keeps as much room clear on the right as the icon takes.
    const float iconEnd = icon.getBoundingBox().right() - pay.getBoundingBox().x;
    // If the icon ends 40 inside the button, 80 is kept clear: 40 on the left for the icon and 40
    // on the right for balance.
    showOnOneLine(pay.child<Label>("payTxt"), data_.data.price, 2 * iconEnd);
    pay.addEventListener(Event::Released, &RechargeSiItemUI::onPay, this);
}

void RechargeSiItemUI::onPay() {
    if (const auto shop = top_.lock()) shop->buySilver(data_);
}

}  // namespace moonharbor
