/*
 * Keeps the deck by seat until the cards are shown, and sells a few of its roles. The offers are
 * drawn once, at construction, and a paid grab only moves cards inside deck_. Players get their
 * cards when deal copies them out, so it must run after the last grab and before showCard, which
 * reads player.card.
 */
#include "devserver/game/Dealer.h"

#include <algorithm>

namespace moonharbor::devserver {
namespace {

constexpr std::size_t kMostOffers = 3;
constexpr int kGrabbed = 0;
constexpr int kRefused = 1;

/// Draws different roles of the deck, each as likely as its rate says.
std::vector<SelectCardData> drawOffers(const Deck& deck, Dice& dice) {
    std::vector<SelectCardData> lots;
    for (const auto& [card, rate, fee] : RoomDefine::SelectCardRateConfig) {
        const auto held = static_cast<int>(std::ranges::count(deck, card));
        // A role gets as many lots as its rate: with rates 3 and 1 it fills three lots of four and
        // is drawn first with chance 3/4. Roles missing from the deck get none.
        if (held > 0) lots.insert(lots.end(), rate, {card, held, fee});
    }

    std::vector<SelectCardData> offers;
    // Erasing all lots equal to the drawn one keeps a role from being offered twice. Fewer offers
    // come out when the lots run dry first.
    while (offers.size() < kMostOffers && !lots.empty())
        std::erase(lots, offers.emplace_back(dice.pick(lots)));
    return offers;
}

}  // namespace

Deck shuffledDeck(const GameModel& rules, Dice& dice) {
    const RoomDefine::CardMix mix = dice.pick(rules.modelCard);
    Deck deck;
    for (std::size_t i = 0; i < mix.size(); ++i)
        deck.insert(deck.end(), mix[i], RoomDefine::kAllCards[i]);
    dice.shuffle(deck);
    return deck;
}

// The draw reads deck_ because the parameter has been moved from by then, so deck_ must stay
// declared before offers_.
Dealer::Dealer(Table& table, Deck deck, Dice& dice, Charge charge)
    : table_(table),
      deck_(std::move(deck)),
      dice_(dice),
      charge_(std::move(charge)),
      offers_(drawOffers(deck_, dice)) {}

void Dealer::offer(const Player& player) const {
    table_.tell(player, GCRoomSelectCardList{offers_});
    if (paid_.contains(&player)) table_.tell(player, GCRoomSelectCard{kGrabbed, cardOf(player)});
    for (const SelectCardData& offer : offers_) {
        if (const int taken = countTaken(offer.card))
            table_.tell(player, GCRoomSelectCardRet{offer.card, taken});
    }
}

void Dealer::onCGRoomSelectCard(const Player& player, const CGRoomSelectCard& grab) {
    if (paid_.contains(&player)) return;

    std::vector<const Player*> holders;
    for (const Player& other : table_.players()) {
        if (cardOf(other) == grab.card && !paid_.contains(&other)) holders.push_back(&other);
    }
    const auto offer = std::ranges::find(offers_, grab.card, &SelectCardData::card);
    // The charge is tested last, so nobody pays for a grab that the other tests refuse.
    if (offer == offers_.end() || holders.empty() || !charge_(player.id, offer->fee)) {
        table_.tell(player, GCRoomSelectCard{kRefused, grab.card});
        return;
    }

    // Whoever already holds the role pays to keep it, since a paid card can no longer be swapped
    // away. Seats count from 1: seat 2 grabbing from seat 5 swaps deck_[1] and deck_[4].
    if (cardOf(player) != grab.card) std::swap(deck_[player.pos - 1], deck_[dice_.pick(holders)->pos - 1]);
    paid_.insert(&player);
    table_.tell(player, GCRoomSelectCard{kGrabbed, grab.card});
    table_.tellAll(GCRoomSelectCardRet{grab.card, countTaken(grab.card)});
}

void Dealer::deal() {
    for (Player& player : table_.players())
        player.card = cardOf(player);
}

void Dealer::showCard(const Player& player) const {
    table_.tell(player, GCRoomCard{player.card});
    if (player.card != CARD_TYPE::Wolf) return;
    for (const Player& other : table_.players()) {
        if (other.card == CARD_TYPE::Wolf && &other != &player) {
            table_.tell(player, GCRoomPlayerInfo{Table::recordOf(other, player)});
        }
    }
}

int Dealer::countTaken(CARD_TYPE card) const {
    return static_cast<int>(
        std::ranges::count(paid_, card, [this](const Player* payer) { return cardOf(*payer); }));
}

}  // namespace moonharbor::devserver
