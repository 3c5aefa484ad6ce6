/*
 * Defines the constant table of mode rules. Its rows only view the card mixes above it, which are
 * static and so outlive every reader.
 */
#include "config/GameModelConfig.h"

namespace moonharbor {
namespace {

using RoomDefine::CardMix;

// The numbers of a mix add up to its mode's seats, here 4 + 4 + 1 + 1 + 1 + 1 = 12.
constexpr CardMix kTwelve{4, 4, 1, 1, 1, 1, 0};
constexpr CardMix kSixMixes[]{{2, 2, 1, 0, 1, 0, 0}};
constexpr CardMix kTenMixes[]{{4, 3, 1, 1, 1, 0, 0}};
constexpr CardMix kGuardMixes[]{kTwelve, kTwelve};
constexpr CardMix kSheriffMixes[]{kTwelve};

using enum RoomModel;
using enum WolfGoal;

}  // namespace

constinit const std::array<GameModel, 4> GameModelConfig{{
    {RoomModel6, "RoomModel6", true, false, false, AllGood, kSixMixes, "【亮牌】【屠城】6人萌新局"},
    {RoomModel10, "RoomModel10", false, false, false, GodsOrVillagers, kTenMixes, "【屠边】10人月汐局"},
    {RoomModel12, "RoomModel12", false, false, false, GodsOrVillagers, kGuardMixes, "【屠边】12人守卫局"},
    {RoomModel12J, "RoomModel12J", false, false, true, GodsOrVillagers, kSheriffMixes, "【屠边】12人上警局"},
}};

}  // namespace moonharbor
