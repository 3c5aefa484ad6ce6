/*
 * Subscribes to ROOM_RECORD on top of the base class's own notifications; the handler takes no
 * arguments, so nothing of the record itself reaches the page.
 */
#include "modules/room/ui/spare/GameRecordUI.h"

#include "engine/base/Log.h"
#include "modules/room/GameManager.h"

namespace moonharbor {

GameRecordUI::GameRecordUI()
    : BaseUI("res/room/gameRecord/GameRecordSkin", {"res/room/gameRecord/GameRecord.plist"}) {}

void GameRecordUI::addNotification() {
    BaseUI::addNotification();
    GameManager::getInstance().takeOver(GAME_MSG_EVENT::ROOM_RECORD, &GameRecordUI::onRoomRecord, this);
}

void GameRecordUI::onRoomRecord() {
    trace("onRoomRecord");
}

}  // namespace moonharbor
