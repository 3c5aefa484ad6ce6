// A list of players whose rows are reused. A row's buttons act on the player that it shows at the click.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/List.h"
#include "legacy/friends/FriendsData.h"

namespace moonharbor::legacy {

/// Fills in what every row of a player has: the name, the level, the fighting power and the portrait.
void showPlayer(Control& row, const UserData& player, std::string_view nameLabel,
                std::string_view powerPrefix = {});

class PlayerRows : public Tracked {
public:
    struct Action {
        std::string button;
        std::function<void(const std::string& id)> run;
    };

    /// The last two are those of showPlayer().
    PlayerRows(List& list, std::vector<Action> actions, std::string nameLabel, std::string powerPrefix = {});

    void show(const FriendsData::UserList& players);

private:
    void listenTo(int number);

    List& list_;
    std::vector<Action> actions_;
    std::string nameLabel_;
    std::string powerPrefix_;
    std::vector<std::string> ids_;  // row by row
};

}  // namespace moonharbor::legacy
