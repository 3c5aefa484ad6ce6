#include "modules/room/RoomModule.h"

#include <utility>

#include "audio/SoundManager.h"

namespace moonharbor {

RoomModule::RoomModule(std::function<std::string()> account) : roster_(std::move(account)) {
    // The sound manager lies in a layer below the bus, so it cannot listen by itself.
    using namespace GameEvent::GAME_UI_EVENT;
    bus_.addEventListener(MUSIC_PAUSE, [] { SoundManager::getInstance().pauseMusic(); });
    bus_.addEventListener(MUSIC_RESUME, [] { SoundManager::getInstance().resumeMusic(); });
}

}  // namespace moonharbor
