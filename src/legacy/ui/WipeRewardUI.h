// The sweep result: a row of rewards for each automatic replay of a stage. Its button raises "confirm" with
// Confirm_close before the pop-up closes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Control.h"
#include "core/managers/UIEffect.h"

namespace moonharbor::legacy {

struct WipeRecord {
    struct Entry {
        std::string rewardName;  // "money", "charExp", "heroExp" or an item's id
        int cnt = 0;
    };

    std::optional<std::string> title;
    std::vector<Entry> reward;  // of two entries with one name, the later counts
    // The team after this replay.
    std::optional<float> charLvPercent;
    std::optional<int> charLv;
};

class WipeRewardUI : public Control, public HasUIEffect {
public:
    WipeRewardUI();

    /// Replaces the rows.
    void refreshReward(std::string_view title, const std::vector<WipeRecord>& wipeList);

    UI_EFFECT uiEffect() const override { return THIRD_TEMP; }
    bool touch(TouchRecord& record) override;

private:
    void init() override;
    void onConfirm();
};

}  // namespace moonharbor::legacy
