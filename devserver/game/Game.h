// One game from the deal to the result, as a state machine over the phases. It knows no sockets and no
// clock: time and packets are handed in, and what players must hear goes out through the table.
//
// A phase lasts its full time, because the clients' pop-ups close only by their own timers. Only a
// speaker's turn can end early, and a phase in which a death decides the game.
#pragma once

#include <deque>

#include "config/Phase.h"
#include "devserver/game/Ballot.h"
#include "devserver/game/Dealer.h"
#include "devserver/game/Night.h"
#include "devserver/game/Talkers.h"

namespace moonharbor::devserver {

class Game {
public:
    /// `actionSeconds` above 0 lasts the night's actions that long, in place of the mode's time.
    Game(Table& table, Deck deck, Dice& dice, Charge charge, int actionSeconds = 0);

    void start(double now);

    /// `now` is in seconds and never goes back.
    void update(double now);

    /// Ignores whatever this player may not do in this phase.
    void handle(const Player& player, const wire::Packet& packet);

    /// The player has dropped or left.
    void noteAbsence(const Player& player);

    /// Brings a player who has rejoined up to the present moment.
    void replay(const Player& player) const;

    Phase phase() const { return phase_; }
    int day() const { return day_; }
    bool isOver() const { return phase_ == Phase::GAME_END; }

    void onCGRoomActionHunterShoot(const Player& player, const CGRoomActionHunterShoot& pick);
    void onCGRoomSpeechBegin(const Player& player, const CGRoomSpeechBegin&);
    void onCGRoomSpeechOver(const Player& player, const CGRoomSpeechOver&) { talkers_.end(player); }
    void onCGRoomSpeechEnd(const Player& player, const CGRoomSpeechEnd&) { pass(player); }
    void onCGRoomPkSpeechEnd(const Player& player, const CGRoomPkSpeechEnd&) { pass(player); }

private:
    void advance();
    bool awaitEndAfterDeaths(std::size_t deadBefore);
    void conclude();
    Phase nextPhase() const;
    void enter(Phase phase);
    void prepare();
    void startStep();

    /// Sends the player the packets that belong to the running phase or turn.
    void brief(const Player& player) const;

    void lineUpSpeakers();
    void pass(const Player& player);
    void shoot();

    const Player* speaker() const { return speakers_.empty() ? nullptr : speakers_.front(); }
    Player* nightSpeaker() const;
    int secondsOf(Phase phase) const;
    int secondsLeft() const;
    GCRoomGameState stateOf(Phase phase, int seconds) const;

    Table& table_;
    Dice& dice_;
    Dealer dealer_;
    Night night_;
    Ballot ballot_;
    Talkers talkers_;

    int actionSeconds_;
    Phase phase_ = Phase::UNKNOWN;
    int day_ = 0;
    double now_ = 0;
    double deadline_ = 0;
    std::deque<const Player*> speakers_;  // the first one has the floor
    Night::Deaths deaths_;
    Player* hunter_ = nullptr;  // who may shoot in the running phase
    Picks shot_;
    Camp winner_ = Camp::Villagers;  // kept, since players leave after the game
    bool isDecided_ = false;         // the game ends at the deadline
};

}  // namespace moonharbor::devserver
