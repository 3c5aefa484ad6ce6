/*
 * Builds the badge by showing one picture per group. setData chooses the number and clears any
 * background, so bgShow and setPolice have to come after it.
 */
#include "modules/room/ui/NumberUI.h"

#include <fmt/core.h>

namespace moonharbor {

NumberUI::NumberUI(const Player* player)
    : BaseUI("res/room/number/NumberSkin", {"res/room/number/Number-0.plist"}) {
    setData(player);
}

void NumberUI::setData(const Player* player) {
    reset();
    if (!player) return;

    mine_ = PlayerData::getInstance().isMe(player->id);
    sheriff_ = player->sheriff;
    if (player->pos) showOnly(child(key()), fmt::format("{}{}", key(), *player->pos));
}

void NumberUI::reset() {
    for (const char* group : {"my", "other", "bgs"}) {
        hideChildren(child(group));
    }
}

void NumberUI::bgShow(bool visible, Background background) {
    // The order follows Background: Plain takes the number's own style, as in myBg, and Police at
    // index 2 gives policeBg.
    const std::array<std::string_view, 4> names{key(), "wolf", "police", "abandon"};
    showOnly(child("bgs"),
             visible ? fmt::format("{}Bg", names.at(static_cast<std::size_t>(background))) : "");
}

void NumberUI::setPolice() {
    if (sheriff_ == SHERIFF_TYPE::ELECTED) bgShow(true, Background::Police);
}

}  // namespace moonharbor
