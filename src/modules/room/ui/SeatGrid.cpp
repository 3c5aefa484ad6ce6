/*
 * Builds one seat view for each position of the current mode, keeps references to them in seat
 * order, and uses that list for iteration, lookup by player and a joint redraw.
 */
#include "modules/room/ui/SeatGrid.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/MatchConfig.h"
#include "modules/room/GameData.h"

namespace moonharbor {
namespace {

/// Puts the seat's card, which has a margin for its marks, over the slot.
constexpr Vec2 kSeatOffset{-28, -22};

}  // namespace

SeatGrid::SeatGrid(Control& seatView) {
    const int count = seatCount(GameData::getInstance().getGameData().model);
    for (int pos = 1; pos <= count; ++pos) {
        SeatUI& seat = seatView.child(fmt::format("seat{}", pos)).addChild(make<SeatUI>(pos));
        seat.setPosition(kSeatOffset);
        seats_.emplace_back(seat);
    }
    refreshAll();
}

SeatUI* SeatGrid::getSeatById(const std::string& id) const {
    const auto found = std::ranges::find(seats_, id, &SeatUI::getPlayerId);
    // The projection yields an optional, and an absent one equals no string, so a seat without a
    // drawn player is never the match.
    return found != seats_.end() ? &found->get() : nullptr;
}

void SeatGrid::refreshAll() const {
    for (SeatUI& seat : seats_) {
        seat.refreshData();
    }
}

}  // namespace moonharbor
