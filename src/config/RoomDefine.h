// The vocabulary of a game room: roles, causes of death, room modes and the small fields of a player record.
// The values are those on the wire, so a variable of these types may hold a number that has no name.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace moonharbor {
namespace RoomDefine {

enum class CARD_TYPE {
    Hidden = 0,  // a card that the viewer may not see
    Human,
    Wolf,
    Seer,
    Witch,
    Hunter,
    Guard,
    Idiot,
};

enum class DEAD_TYPE {
    ALIVE = 0,
    WolfKill,
    BeVote,
    HunterShot,
    WitchPoison,
    WolfBomb,
    OutDead,  // left the room while alive; shown, never stored
    OutOffine,
    Ready,
};

enum class RoomModel { None = 0, RoomModel6, RoomModel10, RoomModel12, RoomModel12J };
enum class SHERIFF_TYPE { NONE = 0, CANDIDATE, WITHDRAWN, ELECTED };
enum class PLAYING_TYPE { IN_ROOM = 0, FLED, LEFT_AFTER_DEATH, LEFT_AFTER_GAME };

inline constexpr std::array kAllCards{CARD_TYPE::Human,  CARD_TYPE::Wolf,  CARD_TYPE::Seer, CARD_TYPE::Witch,
                                      CARD_TYPE::Hunter, CARD_TYPE::Guard, CARD_TYPE::Idiot};

/// How many cards of each role a game holds, in the order of kAllCards.
using CardMix = std::array<int, kAllCards.size()>;

/// The name of a role as players read it; empty for a value that is no role.
std::string_view CARD_TYPE_TIPS_CN(CARD_TYPE card);

/// How a player's end is told; empty for a value that is no cause.
std::string_view DEAD_TYPE_TIPS_CN(DEAD_TYPE dead);

/// The role mixes that a mode may deal; none for an unknown mode.
std::span<const CardMix> RoomModelCardConfig(RoomModel model);

/// A role's weight in the draw of the paid role grab, and its price in diamonds.
struct SelectCardRate {
    CARD_TYPE card;
    int rate;
    int fee;
};

inline constexpr std::array<SelectCardRate, 7> SelectCardRateConfig{{
    {CARD_TYPE::Witch, 50, 20},
    {CARD_TYPE::Hunter, 10, 20},
    {CARD_TYPE::Seer, 60, 15},
    {CARD_TYPE::Guard, 20, 15},
    {CARD_TYPE::Idiot, 30, 8},
    {CARD_TYPE::Wolf, 100, 10},
    {CARD_TYPE::Human, 100, 5},
}};

}  // namespace RoomDefine

using RoomDefine::CARD_TYPE;
using RoomDefine::DEAD_TYPE;
using RoomDefine::PLAYING_TYPE;
using RoomDefine::RoomModel;
using RoomDefine::SHERIFF_TYPE;

}  // namespace moonharbor
