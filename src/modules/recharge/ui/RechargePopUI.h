// The shop's pop-up, which shows one of its panels. A tap outside the panel closes it; an order leaves it
// open until the server confirms.
#pragma once

#include <optional>

#include "core/base/Control.h"
#include "modules/recharge/Catalogue.h"

namespace moonharbor {

class RechargeUI;

class RechargePopUI : public Control {
public:
    enum class Tag {
        // Over the shop.
        PayMethod = 1,
        Confirm = 3,  // an exchange that the diamonds cover
        BuyDi = 4,    // the diamonds missing for an exchange
        // Over a ShopHost.
        DiamondsShort = 12,
        SilverShort = 13,
    };

    /// Opens over `top`, in place of a pop-up of the same name. BuyDi needs `needData`, the pack it offers.
    static RechargePopUI& open(Control& top, Tag tag, std::optional<Product> needData = {});

    /// The pop-up with that tag that is open over `top`, or null.
    static RechargePopUI* find(const Control& top, Tag tag);

    /// For make(); use open().
    RechargePopUI(Tag tag, std::optional<Product> needData);

    /// Of BuyDi: whether the diamonds are to be exchanged as soon as they are bought.
    bool isAuto() const { return isAuto_; }

    bool touch(TouchRecord& record) override;

private:
    void setUp();
    Control& showPanel(std::string_view panelName);
    RechargeUI& shop() const;

    void setUpPayMethod();
    void onWeixinPay();
    void onAliPay();

    void setUpConfirm();

    void setUpBuyDi();
    /// Of BuyDi, which open() gives it.
    const Product& pack() const;
    void onToggleAuto();
    void onBuyDi();
    void orderMissingDiamonds(RechargeDefine::PayMethod payMethod) const;

    void setUpShortOf(Currency currency, std::string_view tip, std::string_view caption);

    Tag tag_;
    std::optional<Product> needData_;
    bool isAuto_ = true;
};

}  // namespace moonharbor
