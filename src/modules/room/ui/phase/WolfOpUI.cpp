/*
 * Keeps the pack's picks in killerList_ and redraws the seats' badges from it when a pick message
 * arrives. A tap goes out through sendPick, and the badges follow from onRoomActionWolfKill. The
 * speech messages switch the voice sign on the speaker's seat.
 */
#include "modules/room/ui/phase/WolfOpUI.h"

#include "core/net/Network.h"
#include "modules/room/GameManager.h"

namespace moonharbor {

void WolfOpUI::init() {
    BaseOpUI::init();
    RoomCommon::playEffect("werewolf_act");

    for (SeatUI& seat : seats_) {
        const Player* player = seat.getPlayer();
        if (!player) continue;
        if (player->dead != DEAD_TYPE::ALIVE) {
            seat.setSelect(true);
        } else if (player->card == CARD_TYPE::Wolf) {
            seat.speakCountDown(true);
        }
    }

    // A lone wolf has nobody to talk to, so the voice controls stay as the base left them.
    if (PlayerData::getInstance().getWolfAliveList().size() > 1) {
        setTopTips("wolfVoice");
        speak_.setVisible(true);
    }
}

void WolfOpUI::addNotification() {
    BaseOpUI::addNotification();
    GameManager& bus = GameManager::getInstance();
    bus.takeOver(GAME_MSG_EVENT::ROOM_ACTION_WOLF_KILL, &WolfOpUI::onRoomActionWolfKill, this);
    bus.takeOver(GAME_MSG_EVENT::ROOM_SPEECH_BEGIN, &WolfOpUI::onRoomSpeechBegin, this);
    bus.takeOver(GAME_MSG_EVENT::ROOM_SPEECH_OVER, &WolfOpUI::onRoomSpeechOver, this);
}

void WolfOpUI::onSeatClickCallback(SeatUI& seat, const std::string& playerId) {
    RoomCommon::playEffect("werewolf_select");
    BaseOpUI::onSeatClickCallback(seat, playerId);
}

void WolfOpUI::sendPick(const std::string& playerId, int op) {
    Network::sendMsg(CGRoomActionWolfKill{.id = playerId, .op = op});
}

void WolfOpUI::onRoomActionWolfKill(const GCRoomActionWolfKill& pick) {
    // A pick by someone without a seat would add a badge that stands for nobody, as many as a server sends.
    if (!seats_.getSeatById(pick.wolfId)) return;
    // A wolf holds one pick: a new target overwrites the old one, and selected 0 withdraws it.
    if (pick.selected == 0) {
        killerList_.erase(pick.wolfId);
    } else {
        killerList_[pick.wolfId] = pick.id;
    }

    // Every seat is set again, even with an empty list, so that a seat which lost its pick loses
    // its badge. If A and B chose p3 and A moves to p5, p3 keeps B and p5 gets A.
    for (SeatUI& seat : seats_) {
        PlayerIds wolves;
        for (const auto& [wolf, target] : killerList_) {
            if (seat.getPlayerId() == target) wolves.push_back(wolf);
        }
        seat.setKillerMark(wolves);
    }
}

void WolfOpUI::showVoice(const std::string& id, bool talking) {
    if (SeatUI* seat = seats_.getSeatById(id)) seat->speakVoiceVisible(talking);
}

}  // namespace moonharbor
