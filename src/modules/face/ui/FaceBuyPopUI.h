// The checkout: the cart as it was when the pop-up opened, to be unticked and paid for.
#pragma once

#include <vector>

#include "modules/face/ui/FaceBuyItemUI.h"
#include "modules/face/ui/FacePopUI.h"

namespace moonharbor {

class FaceBuyPopUI : public FacePopUI {
public:
    static constexpr std::string_view kName = "buyPop";

    explicit FaceBuyPopUI(FaceUI& top) : FacePopUI(top, kName, "FaceBuyPop") {}

    /// In grid order.
    std::vector<CartEntry> tickedEntries() const;

private:
    void init() override;
    void showBuyContent(std::span<const CartEntry> list);
    void showPrice();
    void onSelect(FaceBuyItemUI& cell);
    void onBuy();

    Control& panel_ = child("buyPop");
    std::vector<FaceBuyItemUI*> cells_;
};

}  // namespace moonharbor
