// What the shop asks of screens that belong to other modules.
#pragma once

#include "modules/recharge/RechargeDefine.h"

namespace moonharbor {

/// A screen that shows the two balances, and redraws them when the server sends new ones.
class BalanceScreen {
public:
    virtual void buildMoneyInfo() = 0;

protected:
    ~BalanceScreen() = default;
};

/// A root screen that opens the shop over itself when the player runs short: the avatar editor.
class ShopHost : public BalanceScreen {
public:
    virtual void showRecharge(Currency page) = 0;

    /// Tries the pending purchase again, if there is one; runs when the shop closes.
    virtual void goBuy() = 0;

protected:
    ~ShopHost() = default;
};

}  // namespace moonharbor
