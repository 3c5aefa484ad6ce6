/*
 * Routes the matching messages by what is on screen: the current scene's matching screen, the
 * room, or neither. Both are looked up afresh for each message, so a late one finds nothing to
 * change.
 */
#include "modules/match/EventHandler.h"

#include <algorithm>

#include "core/base/Stage.h"
#include "modules/match/ui/SingleMatchUI.h"
#include "modules/room/GameData.h"
#include "modules/room/GameManager.h"
#include "modules/room/ui/RoomUI.h"
#include "scene/RoomScene.h"

namespace moonharbor {
namespace {

SingleMatchUI* matchingScreen() {
    const Scene* scene = Stage::getInstance().getCurrentScene();
    return scene ? scene->getChildByType<SingleMatchUI>() : nullptr;
}

// With a, b and c on the roster and a and c staying, b is marked. Entries without an id are
// skipped, since they would never be found among those staying.
void markThoseWhoLeft(const PlayerIds& staying) {
    PlayerData& roster = PlayerData::getInstance();
    for (const PlayerPtr& player : roster.getPlayerList()) {
        if (player->id.empty() || std::ranges::count(staying, player->id) > 0) continue;
        roster.setPlayerPlayingState(player->id, PLAYING_TYPE::LEFT_AFTER_GAME);
    }
}

}  // namespace

void MatchEventHandler::onGCMatchResult(const GCMatchResult& message) {
    if (SingleMatchUI* screen = matchingScreen()) {
        // The model goes first, because updateCnt takes its seat total from the screen's current
        // model.
        screen->updateModel(message.roomModel);
        screen->updateCnt(message.cnt);
        screen->updateImputedtime(message.imputedTime);
    }
    if (RoomUI::current()) markThoseWhoLeft(message.list);
}

void MatchEventHandler::onGCMatchCancle(const GCMatchCancle&) {
    if (SingleMatchUI* screen = matchingScreen()) screen->removeFromParent();
    if (RoomUI* room = RoomUI::current()) room->endRematch();
}

void MatchEventHandler::onGCMatchRoomEnter(const GCMatchRoomEnter& message) {
    // Stored before the branch, so that the new id and model are in place for the open room and
    // for a new scene alike.
    GameData::getInstance().setGameData({message.id, message.model});
    if (RoomUI::current()) {
        GameManager::getInstance().dispatchEvent(Event::RoomAutoUiFix);
    } else {
        Stage::getInstance().replaceScene(make<RoomScene>());
    }
}

}  // namespace moonharbor
