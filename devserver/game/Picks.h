// Who has picked whom in one phase: the wolves' kill, a ballot, a shot or the poison.
#pragma once

#include <vector>

#include "devserver/game/Table.h"

namespace moonharbor::devserver {

class Picks {
public:
    struct Pick {
        const Player* by;
        Player* target;
    };

    /// `op` 1 replaces the player's pick; 0 withdraws it when it is of that target. False when the request
    /// means nothing.
    bool apply(const Player& by, Player& target, int op);
    void clear() { picks_.clear(); }

    /// In seat order, without the picks by or of a player who has since left.
    std::vector<Pick> standing() const;

    /// The players with the most picks, in seat order.
    std::vector<Player*> leaders() const;

private:
    std::vector<Pick> picks_;
};

}  // namespace moonharbor::devserver
