// One product of the shop's list: its picture, its amount and the price button that starts the purchase.
#pragma once

#include "core/base/Control.h"
#include "modules/recharge/Catalogue.h"

namespace moonharbor {

class RechargeUI;

class RechargeItemUI : public Control {
public:
    /// `top` is the shop that the cell will lie in.
    RechargeItemUI(Product data, RechargeUI& top);

protected:
    /// Shows the layout's part for one currency, "di" or "si", with the product's picture and amount.
    Control& showPart(std::string_view partName, std::string_view unit);

    Product data_;
    Weak<RechargeUI> top_;
};

class RechargeDiItemUI : public RechargeItemUI {
public:
    using RechargeItemUI::RechargeItemUI;

private:
    void init() override;
    void onPay();
};

class RechargeSiItemUI : public RechargeItemUI {
public:
    using RechargeItemUI::RechargeItemUI;

private:
    void init() override;
    void onPay();
};

}  // namespace moonharbor
