/*
 * Stops whatever music is playing, then puts up the game's UI.
 */
#include "scene/RoomScene.h"

#include "audio/SoundManager.h"
#include "modules/room/ui/RoomUI.h"

namespace moonharbor {

RoomScene::RoomScene() : Scene("room") {}

void RoomScene::init() {
    SoundManager::getInstance().stopMusic();
    setUI(make<RoomUI>());
}

}  // namespace moonharbor
