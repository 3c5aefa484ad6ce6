// The roster: the client's mirror of who sits in the room, and the rules that screens ask of it. It lasts
// across scenes. Every setter of a record announces PLAYER_INFO_UPDATE before it returns.
// `getWolfList`, `getGoodList` and `getWolfListId` (a camp, by the cards the roster holds), `isDead`, and
// `refreshSortPos2Id` (the seated players' ids in seat order) have no caller: the screens ask of one player
// or one seat at a time. They are for a screen that shows a whole camp or the table in seat order, as a
// summary of the game that lists the wolves apart from the good.
//
// A server can name any number of players, so of those outside the room (without a seat, or whose seat a
// later record has taken) only the latest few keep a record, a ready flag or a seer's mark here. Mine and the
// seated players' stay until clearData.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "modules/room/Protocol.h"
#include "modules/room/RoomCommon.h"

namespace moonharbor {

/// A record that no list has filled has no fields, not even its id: it is not alive, online or seated.
using Player = Protocol::PlayerData;

/// Follows the roster's record, and keeps its last state once the roster is emptied.
using PlayerPtr = std::shared_ptr<const Player>;

using PlayerIds = std::vector<std::string>;

class PlayerData : public Service<PlayerData> {
public:
    using SeerMarks = std::map<std::string, RoomCommon::SEER_TYPE>;
    enum class Team { Wolves, Good };

    /// Of the players outside the room, how many are remembered.
    static constexpr std::size_t kStrangersKept = 16;

    /// `myPlayerId` gives the account of the logged-in player at the time of asking.
    explicit PlayerData(std::function<std::string()> myPlayerId);

    /// Both merge without announcing, and answer the ids of the records that changed.
    PlayerIds refreshPlayerInfo(const Player& received);
    PlayerIds refreshPlayerList(const std::vector<Player>& list);

    void setMyRoomCard(CARD_TYPE card) { setRoomCard(getMyPlayerId(), card); }
    void setRoomCard(const std::string& id, CARD_TYPE card);
    void setPlayerDeadState(const std::string& id, DEAD_TYPE state);
    void setPlayerPlayingState(const std::string& id, PLAYING_TYPE state);
    void setPlayerOnlineState(const std::string& id, int state);
    void setSeerCard(const std::string& id, CARD_TYPE card);
    void setSeerList(SeerMarks marks) { seerMarks_ = std::move(marks); }
    void setRoomReady(int op, const std::string& id);
    void resetRoomReady() { readyFlags_.clear(); }
    void clearData();

    /// An unknown id gets an empty record. The reference holds until clearData, or until a later lookup of
    /// an unknown id lets the record go as one of a stranger named too long ago.
    const Player& getPlayerById(const std::string& id) { return record(id); }

    /// Null for an id that the roster does not hold; makes no record.
    PlayerPtr findPlayer(const std::string& id) const;
    std::string getMyPlayerId() const { return myPlayerId_(); }
    const Player& getMyPlayerData() { return record(getMyPlayerId()); }

    /// Null for an empty seat.
    PlayerPtr getPlayerByPos(int pos) const;

    /// These lists are snapshots, safe to walk while calling setters. They go by the cards as the roster
    /// holds them, whoever may see them.
    std::vector<PlayerPtr> getPlayerList() const;
    std::vector<PlayerPtr> getPlayerByType(CARD_TYPE card) const;
    std::vector<PlayerPtr> getWolfList() const { return getPlayerByType(CARD_TYPE::Wolf); }
    std::vector<PlayerPtr> getWolfAliveList() const;
    std::vector<PlayerPtr> getGoodList() const;
    PlayerIds getWolfListId() const;

    /// The card as I may see it: my own, a revealed one or a fellow wolf's; otherwise Hidden.
    CARD_TYPE getRoomCard(const Player& player);
    CARD_TYPE getMyRoomCard() { return getMyPlayerData().card.value_or(CARD_TYPE::Hidden); }
    Team getMyTeam() { return isWolf(getMyRoomCard()) ? Team::Wolves : Team::Good; }

    /// Absent for a player whom the seer has not examined.
    std::optional<RoomCommon::SEER_TYPE> getSeerCard(const std::string& id) const;

    bool getRoomReady(const std::string& id) const;

    /// Neither the owner nor an absent player holds the room back.
    bool isAllReady() const;
    bool isFullSeat() const;

    /// The owner is the first present player of the server's last full list.
    bool isRoomOwnerById(const std::string& id) const { return !id.empty() && id == ownerId(); }
    bool isRoomOwner() const { return isRoomOwnerById(getMyPlayerId()); }

    /// Whether the id is mine; the empty id is nobody's.
    bool isMe(const std::string& id) const { return !id.empty() && id == getMyPlayerId(); }

    /// Me, or a player who holds a seat that no later record has taken.
    bool isInRoom(const std::string& id) const;

    /// Alive and still in the room.
    bool isCanSelectPlayer(const std::string& id);
    bool isCanSelectPlayerVote(const std::string& id) {
        return isCanSelectPlayer(id) && !isExplicitIdiot(id);
    }
    bool isExplicitIdiot(const std::string& id);
    bool isMyExplicitIdiot() { return isExplicitIdiot(getMyPlayerId()); }
    bool isAlive(const std::string& id) { return record(id).dead == DEAD_TYPE::ALIVE; }
    bool isMyAlive() { return isAlive(getMyPlayerId()); }
    bool isDead(const std::string& id) { return !isAlive(id); }
    bool isOnline(const std::string& id) { return record(id).isOnline == 0; }

    /// Present: connected and in the room.
    static bool isVaildPlayer(const Player& player);
    static bool isWolf(CARD_TYPE card) { return card == CARD_TYPE::Wolf; }
    static bool isGood(CARD_TYPE card);

    /// Sorts the ids of the seated players by seat, and answers them.
    const PlayerIds& refreshSortPos2Id();

private:
    std::string ownerId() const;
    Player& record(const std::string& id);
    void settle(const std::string& id);
    void noteStranger(const std::string& id);
    void forgetStranger(const std::string& id);
    bool isStranger(const std::string& id) const { return std::ranges::count(strangers_, id) > 0; }
    std::vector<PlayerPtr> playersWhere(const std::function<bool(const Player&)>& test) const;

    std::function<std::string()> myPlayerId_;
    std::map<std::string, std::shared_ptr<Player>> roster_;
    std::vector<Player> rawList_;  // the last full list, in the server's order
    SeerMarks seerMarks_;
    std::map<std::string, int> readyFlags_;
    PlayerIds sortPos2Id_;
    std::deque<std::string> strangers_;  // the players outside the room that are remembered, oldest first
};

/// Whether the record names one of the room's seats.
inline bool isSeated(const Player& player) {
    return player.pos >= 1 && player.pos <= RoomCommon::ROOM_SEAT_LEN;
}

/// The seat of a player known to be seated, as those of a tally and of the end screen's rows are.
inline int seatNumber(const Player& player) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws for one who is not
    return player.pos.value();
}

/// How a player's end is shown: a living player who has left counts as fled.
DEAD_TYPE shownFate(const Player& player);

}  // namespace moonharbor
