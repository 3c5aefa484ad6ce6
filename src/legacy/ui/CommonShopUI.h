// The base of the item shops: a grid of wares, a purchase panel, and a countdown to the refresh at midnight.
// A shop supplies its currency and its requests through the hooks, and calls this class's init() first.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/base/Control.h"
#include "core/ui/Label.h"

namespace moonharbor::legacy {

struct ShopRow {
    int id = 0;
    int itemId = 0;
    int cnt = 0;  // items in one purchase
    int price = 0;
    int buy = 0;  // 0 while it can be bought
};

class CommonShopUI : public Control {
public:
    CommonShopUI();

    void refreshShopData(std::vector<ShopRow> shopData);
    /// Marks the first row of that id as bought.
    void setShopItemBuyState(int shopId);
    /// Restarts the countdown, from at least 1 second.
    void setRefreshTime(int seconds);
    void onClose();

protected:
    void init() override;

    /// Shows only the title of that name, or none.
    virtual void setTitle(std::string_view title = {});
    virtual bool isEqual(const ShopRow& row, int shopId) const { return row.id == shopId; }
    /// Without a balance, no price is too high.
    virtual std::optional<int> getOwnMoney() const { return std::nullopt; }
    /// Puts the row's currency into the picture.
    virtual void setShopItemCoin(DisplayObject& /*picture*/, int /*shopId*/) {}
    virtual void onBuy(int shopId);
    /// The countdown has run out.
    virtual void refreshQuery();
    /// The player asks for new wares.
    virtual void onRefresh();

private:
    void initPanel();
    void tick();
    void fillCell(std::size_t index);
    void onWareTouched(const ShopRow& row);
    void openPanel(const ShopRow& row);
    void showDescription(std::string_view desc, std::string_view extraDesc);
    void onConfirm();

    Control& panel_ = child("shoptips");
    Label& countdown_ = child<Label>("txtsj");

    std::vector<ShopRow> shopData_;
    std::vector<Control*> cells_;  // of the list, one for each row
    std::optional<int> offered_;   // the id of the row in the panel, until it is bought
    int cd_ = 0;                   // seconds to the refresh
};

}  // namespace moonharbor::legacy
