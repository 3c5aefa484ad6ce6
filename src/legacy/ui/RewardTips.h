// The "获得物品" pop-up: the items that the player has just received, in a row of up to four cells or else in
// a list that scrolls sideways.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/managers/UIEffect.h"
#include "core/ui/Button.h"

namespace moonharbor::legacy {

struct RewardEntry {
    int id = 0;
    int num = 0;
    std::string title;  // the first entry's heads the pop-up
};

using RewardGroup = std::vector<RewardEntry>;

class RewardTips : public Control, public HasUIEffect {
public:
    /// The shop registers it for (RewardGroup, std::optional<int>, std::string).
    static constexpr std::string_view kTenDrawScreen = "src/modules/shop/ui/ShopTenUI";

    /// Opens nothing, and answers null, for an empty group. A pop-up that is open over the current screen
    /// stays as it is.
    static RewardTips* show(const RewardGroup& group);
    /// Opens the shop's ten-draw result with nothing but the rewards; null without a shop.
    static Control* showTen(const RewardGroup& rewards);

    explicit RewardTips(RewardGroup group);

    UI_EFFECT uiEffect() const override { return THIRD_TEMP; }
    void clear() override;

private:
    void init() override;
    void fillCells();
    void fillList();
    void popConfirm();
    void onConfirm();

    RewardGroup group_;
    Button& confirm_ = child<Button>("confirm");
};

}  // namespace moonharbor::legacy
