// A run of icon cells that shows the items among some rewards.
#pragma once

#include "legacy/item/Rewards.h"
#include "legacy/ui/CommonGrid.h"

namespace moonharbor::legacy {

/// Fills the children `prefix`1, `prefix`2... with items, counts and tips. Spare cells are hidden, and spare
/// items are not shown.
inline void showRewardCells(const Control& parent, const std::string& prefix, const Rewards& rewards,
                            float iconSize = CommonGrid::kItemIcon) {
    const auto items = itemsOf(rewards);
    for (std::size_t i = 0; auto* host = parent.findChild(prefix + std::to_string(i + 1)); ++i) {
        if (i >= items.size()) {
            host->setVisible(false);
            continue;
        }
        auto& cell = CommonGrid::bind(*host, CommonGrid::Tips::Yes);
        cell.setItemIcon(items[i].id, iconSize);
        cell.setItemNum(items[i].count);
    }
}

}  // namespace moonharbor::legacy
