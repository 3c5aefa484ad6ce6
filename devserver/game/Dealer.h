// The cards before they are shown, and the paid role grab. A grab swaps cards with someone who has not
// paid for theirs, so the mix of roles never changes.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "devserver/game/Dice.h"
#include "devserver/game/Table.h"

namespace moonharbor::devserver {

/// One card for each seat.
using Deck = std::vector<CARD_TYPE>;

/// Takes diamonds from a player; false when they have too few.
using Charge = std::function<bool(const PlayerId&, int diamonds)>;

/// One of the mode's mixes.
Deck shuffledDeck(const GameModel& rules, Dice& dice);

class Dealer {
public:
    Dealer(Table& table, Deck deck, Dice& dice, Charge charge);

    /// Tells the player what is on offer and how the grab stands.
    void offer(const Player& player) const;
    void onCGRoomSelectCard(const Player& player, const CGRoomSelectCard& grab);

    void deal();

    /// Tells the player their card, and a wolf who the other wolves are.
    void showCard(const Player& player) const;

private:
    CARD_TYPE cardOf(const Player& player) const { return deck_[player.pos - 1]; }
    int countTaken(CARD_TYPE card) const;

    Table& table_;
    Deck deck_;
    Dice& dice_;
    Charge charge_;
    std::vector<SelectCardData> offers_;
    std::set<const Player*> paid_;
};

}  // namespace moonharbor::devserver
