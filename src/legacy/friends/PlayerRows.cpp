/*
 * Fills the rows of a list with players and keeps their accounts beside them in `ids_`. Rows are
 * reused from one show() to the next, so a button's listener remembers its row's number and looks
 * the account up at the click.
 */
#include "legacy/friends/PlayerRows.h"

#include "core/utils/Format.h"
#include "legacy/ui/CommonGrid.h"

namespace moonharbor::legacy {

namespace {

constexpr float kPortraitScale = 0.9f;

}  // namespace

// The label for the name differs between skins, so the caller names it; the other child names are
// fixed.
void showPlayer(Control& row, const UserData& player, std::string_view nameLabel,
                std::string_view powerPrefix) {
    row.child<Label>(nameLabel).setString(player.name);
    row.child<Label>("txtnum").setString(Common::format("lv.%d", player.lv));
    row.child<Label>("txtzdlsz").setString(Common::format("%s%d", powerPrefix, player.fighting));
    CommonGrid::bind(row.child("itembg2")).setBodyIcon(player.icon, kPortraitScale);
}

PlayerRows::PlayerRows(List& list, std::vector<Action> actions, std::string nameLabel,
                       std::string powerPrefix)
    : list_(list),
      actions_(std::move(actions)),
      nameLabel_(std::move(nameLabel)),
      powerPrefix_(std::move(powerPrefix)) {
    list_.setBgVisiable(false);
}

void PlayerRows::show(const FriendsData::UserList& players) {
    // Must be read before setItemNum(), which changes the count.
    const int reused = list_.getItemCount();
    list_.setItemNum(static_cast<int>(players.size()));

    ids_.clear();
    for (int number = 1; const UserData& player : players) {
        ids_.push_back(player.id);
        showPlayer(*list_.getItemByNum(number), player, nameLabel_, powerPrefix_);
        // Reused rows already have their listeners, and a second set would send each request
        // twice. Going from 3 players to 5, rows 4 and 5 are new.
        if (number > reused) listenTo(number);
        ++number;
    }
}

void PlayerRows::listenTo(int number) {
    for (const Action& action : actions_) {
        // Rows count from 1 and `ids_` from 0. The listener refers to the action inside
        // `actions_`, so that vector must not change after construction.
        list_.getItem(number, action.button)
            .addEventListener(
                Event::Click, [this, &action, number] { action.run(ids_.at(number - 1)); }, this);
    }
}

}  // namespace moonharbor::legacy
