// The shop: the balances over a page of diamond packs and a page of silver packs. It is the root of the
// shop scene, or lies over the avatar editor.
#pragma once

#include <optional>

#include "core/base/Control.h"
#include "modules/recharge/BalanceScreen.h"
#include "modules/recharge/Catalogue.h"

namespace moonharbor {

class RechargeUI : public Control, public BalanceScreen {
public:
    /// Face: the shop is a child of a ShopHost, and goes back to it instead of the lobby.
    enum class Origin { None, Face };

    explicit RechargeUI(Currency page = Currency::Diamonds, Origin fromScene = Origin::None);

    bool isDiPage() const { return page_ == Currency::Diamonds; }
    void buildMoneyInfo() override;
    /// Redraws the rows of the selected page.
    void showContent();

    /// The product of each page whose price was tapped last; asking before any was is a broken contract.
    // NOLINTBEGIN(bugprone-unchecked-optional-access): value() throws on that broken contract
    const Product& diData() const { return diData_.value(); }
    const Product& siData() const { return siData_.value(); }
    // NOLINTEND(bugprone-unchecked-optional-access)

    void showPayMethod();
    void showConfirm();
    void showSiTip();

    /// Starts the purchase of a diamond pack, or the exchange for a silver pack.
    void buyDiamonds(const Product& product);
    void buySilver(const Product& product);

    /// Android asks the player how to pay and answers nothing here; other devices have one way, which this
    /// announces.
    std::optional<RechargeDefine::PayMethod> choosePayMethod();

    void onWindowResized() override;

private:
    void init() override;
    void selectPage(Currency page);
    void onPageChange();
    void onBack();

    Currency page_;
    Origin fromScene_;
    std::optional<Product> diData_;
    std::optional<Product> siData_;
    std::vector<Control*> rows_;  // children of the list, until showContent() removes them
};

}  // namespace moonharbor
