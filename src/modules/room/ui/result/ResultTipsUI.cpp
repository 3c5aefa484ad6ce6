/*
 * Turns the night's two victim ids into either the silent-night picture or one or two panels, each
 * with its sentence, portrait and number badge. The ids are resolved through the roster first, and
 * the number of distinct seats then decides the layout.
 */
#include "modules/room/ui/result/ResultTipsUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/Label.h"
#include "modules/room/ui/NumberUI.h"

namespace moonharbor {

// The panel that takes a victim, and the position and scale of the number badge on it.
struct ResultTipsUI::Place {
    const char* panel;
    Vec2 badge;
    float badgeScale;
};

void ResultTipsUI::refreshWithData(const GCRoomNightResult& night) {
    if (night.id1.empty() && night.id2.empty()) {
        child("dead.silentNight").setVisible(true);
        return RoomCommon::playEffect("night_result_apple");
    }

    std::vector<Player> dead;
    for (const std::string& id : {night.id1, night.id2}) {
        const Player& player = PlayerData::getInstance().getPlayerById(id);
        if (isSeated(player)) dead.push_back(player);
    }
    // Victims at seats 9 and 4 appear as 4 on the left and 9 on the right.
    std::ranges::sort(dead, {}, &Player::pos);

    // If both ids name the same player, front and back have equal seats, and the player is shown
    // once in the centre.
    if (dead.size() == 2 && dead.front().pos != dead.back().pos) {
        showDead(dead.front(), {"deadLeft", {-10, 250}, 1});
        showDead(dead.back(), {"deadRight", {-10, 250}, 1});
    } else if (!dead.empty()) {
        showDead(dead.front(), {"deadCenter", {-30, 400}, 2});
    }
    RoomCommon::playEffect("result_sound");
}

void ResultTipsUI::showDead(const Player& player, const Place& place) {
    Control& panel = child("dead").child(place.panel);
    panel.setVisible(true);
    panel.child<Label>("tips").setString(fmt::format("昨晚[{}]号被杀了", seatNumber(player)));
    showPortrait(panel, place.panel, player.id, 40);
    addNumber(panel, player, place.badge, place.badgeScale);
}

}  // namespace moonharbor
