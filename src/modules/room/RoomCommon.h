// Counts, seer marks, picture names and sound shortcuts that the room's screens share.
#pragma once

#include <string_view>

#include "config/RoomDefine.h"

namespace moonharbor::RoomCommon {

inline constexpr int ROOM_SEAT_LEN = 12;
inline constexpr int ROOM_CARD_LEN = RoomDefine::kAllCards.size();

enum class SEER_TYPE { GOOD = 0, WOLF, NOCHECK };

/// What a role is called in the names of its pictures ("Villager", "Wolf"...); empty for no role.
std::string_view ID2UINAME(CARD_TYPE card);

/// The picture that covers the head of a player who ended that way; empty for the living.
std::string_view deathMaskName(DEAD_TYPE dead);

/// `name` is a file of res/sound/room without its extension. Music always loops.
void playMusic(std::string_view name);
void stopMusic();
void playEffect(std::string_view name);
void stopEffect();

}  // namespace moonharbor::RoomCommon
