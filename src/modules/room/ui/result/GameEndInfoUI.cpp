/*
 * Lists the players' roles and fates in the skin's numbered seat rows. refreshData blanks the rows
 * before it fills those of seated players, so it can run again with a new list, or without one to
 * redraw list_.
 */
#include "modules/room/ui/result/GameEndInfoUI.h"

#include <fmt/core.h>

#include "core/ui/Label.h"
#include "modules/room/ui/NumberUI.h"

namespace moonharbor {
namespace {

constexpr std::size_t kColumnRows = 6;

}  // namespace

GameEndInfoUI::GameEndInfoUI(std::vector<Player> list)
    : BaseUI("res/room/gameResult/GameEndInfoSkin", {"res/room/gameResult/GameEndInfo-0.plist"}),
      list_(std::move(list)) {}

void GameEndInfoUI::reset() {
    for (Control* row : seats_.getChildrenByType<Control>()) {
        row->setVisible(false);
        // marginCenter may have moved the row for a small game, so it returns to the skin's x.
        row->setPositionX(row->getSkin()->x);
        row->child<Label>("tips").setString("");
    }
}

void GameEndInfoUI::refreshData(std::optional<std::vector<Player>> list) {
    reset();
    if (list) list_ = std::move(*list);
    for (const Player& player : list_) {
        if (isSeated(player)) fillRow(player);
    }
}

void GameEndInfoUI::fillRow(const Player& player) {
    Control& row = seats_.child(fmt::format("seat{}", seatNumber(player)));
    row.setVisible(true);
    if (list_.size() <= kColumnRows) row.marginCenter();

    row.child<Label>("tips").setString(
        fmt::format("{}({})", RoomDefine::CARD_TYPE_TIPS_CN(player.card.value_or(CARD_TYPE::Hidden)),
                    RoomDefine::DEAD_TYPE_TIPS_CN(shownFate(player))));

    // A badge from an earlier refresh is reused; otherwise each refresh would add another on top.
    if (auto* number = row.getChildByType<NumberUI>()) return number->setData(&player);
    addNumber(row, player, {-5, -5});
}

}  // namespace moonharbor
