#include "modules/room/PlayerData.h"

#include <algorithm>
#include <utility>

#include "modules/room/GameManager.h"

namespace moonharbor {
namespace {

template <auto... Fields>
void overwrite(Player& stored, const Player& received) {
    ((stored.*Fields = received.*Fields ? received.*Fields : stored.*Fields), ...);
}

PlayerIds idsOf(const std::vector<PlayerPtr>& players) {
    PlayerIds ids;
    for (const PlayerPtr& player : players) {
        ids.push_back(player->id);
    }
    return ids;
}

void announce(const std::string& id) {
    GameManager::getInstance().dispatchEvent(GAME_MSG_EVENT::PLAYER_INFO_UPDATE, PlayerIds{id});
}

}  // namespace

PlayerData::PlayerData(std::function<std::string()> myPlayerId) : myPlayerId_(std::move(myPlayerId)) {}

PlayerIds PlayerData::refreshPlayerInfo(const Player& received) {
    if (received.id.empty()) return {};

    Player& stored = record(received.id);
    const Player before = stored;
    stored.id = received.id;
    overwrite<&Player::name, &Player::card, &Player::show, &Player::sex, &Player::icon, &Player::dead,
              &Player::pos, &Player::sheriff, &Player::playing, &Player::isOnline, &Player::ext>(stored,
                                                                                                 received);
    const bool changed = stored != before;
    settle(received.id);
    return changed ? PlayerIds{received.id} : PlayerIds{};
}

PlayerIds PlayerData::refreshPlayerList(const std::vector<Player>& list) {
    PlayerIds changed;
    for (const Player& received : list) {
        if (!refreshPlayerInfo(received).empty()) changed.push_back(received.id);
    }

    // A list can hand the room on without changing any record; both players must be drawn anew.
    const std::string oldOwner = ownerId();
    rawList_ = list;
    if (const std::string newOwner = ownerId(); newOwner != oldOwner) {
        for (const std::string& id : {oldOwner, newOwner}) {
            if (!id.empty() && std::ranges::count(changed, id) == 0) changed.push_back(id);
        }
    }
    return changed;
}

void PlayerData::setRoomCard(const std::string& id, CARD_TYPE card) {
    Player& player = record(id);
    player.card = card;
    player.show = 1;
    announce(id);
}

void PlayerData::setPlayerDeadState(const std::string& id, DEAD_TYPE state) {
    record(id).dead = state;
    announce(id);
}

void PlayerData::setPlayerPlayingState(const std::string& id, PLAYING_TYPE state) {
    record(id).playing = state;
    for (Player& listed : rawList_) {
        if (listed.id == id) listed.playing = state;
    }
    announce(id);
}

// The raw list is left alone: a dropped owner stays the owner until the server sends a new list.
void PlayerData::setPlayerOnlineState(const std::string& id, int state) {
    record(id).isOnline = state;
    announce(id);
}

void PlayerData::setSeerCard(const std::string& id, CARD_TYPE card) {
    seerMarks_[id] = isWolf(card) ? RoomCommon::SEER_TYPE::WOLF : RoomCommon::SEER_TYPE::GOOD;
    if (!isInRoom(id)) noteStranger(id);
    announce(id);
}

void PlayerData::setRoomReady(int op, const std::string& id) {
    readyFlags_[id] = op;
    if (!isInRoom(id)) noteStranger(id);
}

void PlayerData::clearData() {
    roster_.clear();
    rawList_.clear();
    seerMarks_.clear();
    readyFlags_.clear();
    sortPos2Id_.clear();
    strangers_.clear();
}

PlayerPtr PlayerData::findPlayer(const std::string& id) const {
    const auto found = roster_.find(id);
    return found != roster_.end() ? found->second : nullptr;
}

PlayerPtr PlayerData::getPlayerByPos(int pos) const {
    const auto found = std::ranges::find(roster_, pos, [](const auto& entry) { return entry.second->pos; });
    return found != roster_.end() ? found->second : nullptr;
}

std::vector<PlayerPtr> PlayerData::getPlayerList() const {
    return playersWhere([](const Player&) { return true; });
}

std::vector<PlayerPtr> PlayerData::getPlayerByType(CARD_TYPE card) const {
    return playersWhere([card](const Player& player) { return player.card == card; });
}

std::vector<PlayerPtr> PlayerData::getWolfAliveList() const {
    return playersWhere([](const Player& player) {
        return player.card == CARD_TYPE::Wolf && player.dead == DEAD_TYPE::ALIVE;
    });
}

std::vector<PlayerPtr> PlayerData::getGoodList() const {
    return playersWhere([](const Player& player) { return player.card && isGood(*player.card); });
}

PlayerIds PlayerData::getWolfListId() const {
    return idsOf(getWolfList());
}

CARD_TYPE PlayerData::getRoomCard(const Player& player) {
    const CARD_TYPE card = player.card.value_or(CARD_TYPE::Hidden);
    const bool visible = isMe(player.id) || player.show == 1 || (isWolf(card) && isWolf(getMyRoomCard()));
    return visible ? card : CARD_TYPE::Hidden;
}

std::optional<RoomCommon::SEER_TYPE> PlayerData::getSeerCard(const std::string& id) const {
    const auto mark = seerMarks_.find(id);
    return mark != seerMarks_.end() ? std::optional(mark->second) : std::nullopt;
}

bool PlayerData::getRoomReady(const std::string& id) const {
    const auto flag = readyFlags_.find(id);
    return flag != readyFlags_.end() && flag->second == 1;
}

bool PlayerData::isAllReady() const {
    return std::ranges::all_of(roster_, [this](const auto& entry) {
        const auto& [id, player] = entry;
        const auto flag = readyFlags_.find(id);
        return isRoomOwnerById(id) || !isVaildPlayer(*player) ||
               (flag != readyFlags_.end() && flag->second != 0);
    });
}

bool PlayerData::isFullSeat() const {
    return std::ranges::all_of(roster_, [](const auto& entry) { return isVaildPlayer(*entry.second); });
}

std::string PlayerData::ownerId() const {
    const auto owner = std::ranges::find_if(rawList_, isVaildPlayer);
    return owner != rawList_.end() ? owner->id : "";
}

bool PlayerData::isInRoom(const std::string& id) const {
    if (isMe(id)) return true;
    const PlayerPtr player = findPlayer(id);
    return player && isSeated(*player) && !isStranger(id);
}

bool PlayerData::isCanSelectPlayer(const std::string& id) {
    return !id.empty() && isAlive(id) && record(id).playing == PLAYING_TYPE::IN_ROOM;
}

bool PlayerData::isExplicitIdiot(const std::string& id) {
    const Player& player = record(id);
    return player.card == CARD_TYPE::Idiot && player.ext == 1;
}

bool PlayerData::isVaildPlayer(const Player& player) {
    return player.isOnline == 0 && player.playing == PLAYING_TYPE::IN_ROOM;
}

bool PlayerData::isGood(CARD_TYPE card) {
    return !isWolf(card) && std::ranges::count(RoomDefine::kAllCards, card) > 0;
}

const PlayerIds& PlayerData::refreshSortPos2Id() {
    std::vector<PlayerPtr> seated = playersWhere([](const Player& player) { return player.pos.has_value(); });
    std::ranges::sort(seated, {}, &Player::pos);
    return sortPos2Id_ = idsOf(seated);
}

Player& PlayerData::record(const std::string& id) {
    const auto [entry, isNew] = roster_.try_emplace(id, nullptr);
    if (isNew) {
        entry->second = std::make_shared<Player>();
        noteStranger(id);
    }
    return *entry->second;
}

// A record that takes a seat is in the room, and any other that held that seat is no longer; but my seat
// stays mine.
void PlayerData::settle(const std::string& id) {
    const Player& player = *roster_.at(id);
    const PlayerPtr mine = isMe(id) ? nullptr : findPlayer(getMyPlayerId());
    if (!isSeated(player) || (mine && mine->pos == player.pos)) return noteStranger(id);

    std::erase(strangers_, id);
    PlayerIds displaced;
    for (const auto& [other, holder] : roster_) {
        if (other != id && !isMe(other) && holder->pos == player.pos) displaced.push_back(other);
    }
    for (const std::string& other : displaced)
        noteStranger(other);
}

std::vector<PlayerPtr> PlayerData::playersWhere(const std::function<bool(const Player&)>& test) const {
    std::vector<PlayerPtr> players;
    for (const auto& [id, player] : roster_) {
        if (test(*player)) players.push_back(player);
    }
    return players;
}

DEAD_TYPE shownFate(const Player& player) {
    const DEAD_TYPE dead = player.dead.value_or(DEAD_TYPE::ALIVE);
    const bool left = player.playing.value_or(PLAYING_TYPE::IN_ROOM) != PLAYING_TYPE::IN_ROOM;
    return dead == DEAD_TYPE::ALIVE && left ? DEAD_TYPE::OutDead : dead;
}

}  // namespace moonharbor
