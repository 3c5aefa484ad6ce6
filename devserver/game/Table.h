// The players of one game, seat by seat, and what each of them may know of the others.
#pragma once

#include <optional>
#include <vector>

#include "config/GameModelConfig.h"
#include "devserver/Outbox.h"
#include "modules/room/Protocol.h"

namespace moonharbor::devserver {

/// The values are those of GC_ROOM_END_INFO.
enum class Camp { Wolves = 0, Villagers };

struct Player {
    PlayerId id;
    std::string name;
    int sex = 0;
    int pos = 0;
    CARD_TYPE card = CARD_TYPE::Hidden;  // until the cards are shown
    DEAD_TYPE dead = DEAD_TYPE::ALIVE;
    PLAYING_TYPE playing = PLAYING_TYPE::IN_ROOM;
    bool online = true;
    bool revealed = false;
    bool lostVote = false;  // an idiot who has survived being voted out

    bool isSeated() const { return playing == PLAYING_TYPE::IN_ROOM; }
    bool isPresent() const { return isSeated() && online; }

    /// A dropped player still plays, since they may come back; one who has fled does not.
    bool isInPlay() const { return isSeated() && dead == DEAD_TYPE::ALIVE; }
    bool playsAs(CARD_TYPE role) const { return isInPlay() && card == role; }
    bool isOnBallot() const { return isInPlay() && !lostVote; }
};

/// The id that stands for a player on the wire; empty for nobody.
inline PlayerId idOf(const Player* player) {
    return player ? player->id : PlayerId{};
}

class Table {
public:
    /// Seats the players in the order given. They never move in memory, so pointers to them stay good.
    Table(const GameModel& rules, std::vector<Player> players, Outbox& outbox);

    const GameModel& rules() const { return rules_; }
    std::vector<Player>& players() { return players_; }
    const std::vector<Player>& players() const { return players_; }

    Player* find(const PlayerId& id);
    Player* findInPlay(const PlayerId& id);

    /// Whether the card was dealt, whatever became of its holder.
    bool holds(CARD_TYPE card) const;

    /// The first player who is present; null when there is none.
    const Player* owner() const;

    /// Nothing before the deal, and while both camps stand.
    std::optional<Camp> winner() const;

    void kill(Player& player, DEAD_TYPE cause);
    std::size_t deadCount() const;

    static Protocol::PlayerData recordOf(const Player& player, const Player& viewer);
    std::vector<Protocol::PlayerData> listFor(const Player& viewer) const;

    /// Only players who are present hear anything.
    void tell(const Player& player, const wire::Message auto& message) const {
        if (player.isPresent()) outbox_.send(player.id, message);
    }

    void tellAll(const wire::Message auto& message) const {
        for (const Player& player : players_)
            tell(player, message);
    }

    void tellLiving(CARD_TYPE role, const wire::Message auto& message) const {
        for (const Player& player : players_) {
            if (player.playsAs(role)) tell(player, message);
        }
    }

    /// Shows the viewer the card of a player who is revealed; `player` may be null.
    void showIfRevealed(const Player& viewer, const Player* player) const;

private:
    const GameModel& rules_;
    std::vector<Player> players_;
    Outbox& outbox_;
};

}  // namespace moonharbor::devserver
