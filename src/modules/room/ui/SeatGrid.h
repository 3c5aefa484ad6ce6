// The seats of the room's mode, built into the slots "seat1" to "seat12" of a layout and drawn at once.
// The slots own them; slots beyond the mode's seat count stay bare.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modules/room/ui/SeatUI.h"

namespace moonharbor {

class SeatGrid {
public:
    explicit SeatGrid(Control& seatView);

    /// In seat order: `for (SeatUI& seat : grid)`.
    auto begin() const { return seats_.begin(); }
    auto end() const { return seats_.end(); }
    int size() const { return static_cast<int>(seats_.size()); }

    /// The first seat that shows the player, or null.
    SeatUI* getSeatById(const std::string& id) const;

    void refreshAll() const;

private:
    std::vector<std::reference_wrapper<SeatUI>> seats_;
};

}  // namespace moonharbor
