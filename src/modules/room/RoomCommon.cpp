/*
 * Maps roles and deaths to picture names, and the room's sound names to files that the one
 * SoundManager plays.
 */
#include "modules/room/RoomCommon.h"

#include <fmt/core.h>

#include "audio/SoundManager.h"
#include "config/Table.h"

namespace moonharbor::RoomCommon {
namespace {

std::string soundPath(std::string_view name) {
    return fmt::format("res/sound/room/{}.mp3", name);
}

}  // namespace

std::string_view ID2UINAME(CARD_TYPE card) {
    // The array has no keys, so its order must follow CARD_TYPE; a card without a row comes back
    // as null and becomes an empty name.
    static constexpr std::array kNames{"Villager", "Wolf", "Seer", "Witch", "Hunter", "Guard", "Idiot"};
    const auto* name = findRow(kNames, card);
    return name ? *name : "";
}

std::string_view deathMaskName(DEAD_TYPE dead) {
    switch (dead) {
        case DEAD_TYPE::WolfKill:
        case DEAD_TYPE::WitchPoison: return "outKilled";  // the night does not tell them apart
        case DEAD_TYPE::BeVote: return "outVoted";
        case DEAD_TYPE::HunterShot: return "outHunt";
        case DEAD_TYPE::WolfBomb: return "outSuicide";
        case DEAD_TYPE::OutDead: return "outDead";
        // This view has null data, so use it as a view and not as a C string.
        default: return {};
    }
}

void playMusic(std::string_view name) {
    SoundManager::getInstance().playMusic(soundPath(name));
}

void stopMusic() {
    SoundManager::getInstance().stopMusic();
}

void playEffect(std::string_view name) {
    SoundManager::getInstance().playSound(soundPath(name));
}

void stopEffect() {
    SoundManager::getInstance().stopSound();
}

}  // namespace moonharbor::RoomCommon
