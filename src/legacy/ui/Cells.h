// Lists whose rows hold several cells, named "grid1", "grid2" and so on.
#pragma once

#include <string>
#include <vector>

#include "core/ui/List.h"

namespace moonharbor::legacy {

/// Gives the list new rows for `count` cells, and answers those in reading order. The rest of the last row
/// is hidden.
inline std::vector<Control*> layOutCells(List& list, int count, int columns) {
    list.removeAllItem();
    list.setItemNum((count + columns - 1) / columns);

    std::vector<Control*> cells;
    for (int index = 0; index < list.getItemCount() * columns; ++index) {
        auto& cell = list.getItem(index / columns + 1, "grid" + std::to_string(index % columns + 1));
        cell.setVisible(index < count);
        if (index < count) cells.push_back(&cell);
    }
    return cells;
}

}  // namespace moonharbor::legacy
