/*
 * Finds the game mode that has as many seats as a fixed deal has cards.
 */
#include "devserver/Options.h"

#include <algorithm>

#include "config/MatchConfig.h"

namespace moonharbor::devserver {

std::optional<RoomModel> modelOfDeal(const std::vector<CARD_TYPE>& deal) {
    const auto isRole = [](CARD_TYPE card) { return std::ranges::count(RoomDefine::kAllCards, card) > 0; };
    const auto wolves = std::ranges::count(deal, CARD_TYPE::Wolf);
    const auto mode = std::ranges::find(MatchConfig, std::ssize(deal), &MatchMode::cnt);
    // The missing mode is tested first, since the last test reads it. Six cards with 0 or 6 wolves
    // are refused.
    if (mode == MatchConfig.end() || !std::ranges::all_of(deal, isRole) || wolves == 0 || wolves == mode->cnt)
        return {};
    return mode->roomModel;
}

}  // namespace moonharbor::devserver
