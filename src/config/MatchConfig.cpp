/*
 * Assembles the rule hints of each mode at compile time from shared blocks and presents them with
 * seats, names and waiting times. The rows hold spans over the joined arrays, which are static, so
 * the hints need no copying.
 */
#include "config/MatchConfig.h"

#include <algorithm>

namespace moonharbor {
namespace {

template <std::size_t N>
using Tips = std::array<std::string_view, N>;

template <std::size_t A, std::size_t B>
constexpr Tips<A + B> join(const Tips<A>& first, const Tips<B>& second) {
    // The inner copy returns the position after the last element of `first`, where `second` then
    // begins.
    Tips<A + B> all;
    std::ranges::copy(second, std::ranges::copy(first, all.begin()).out);
    return all;
}

// Shown in every mode, so a rule that differs between modes belongs in a narrower block. Too few
// strings for the stated size would leave an empty hint without an error.
constexpr Tips<7> kCommonTips{
    "玩家分为狼人和好人两个阵营",   "放逐所有狼人，好人阵营获胜", "狼人每晚可以共同杀死一名玩家",
    "狼人在夜里可以和同伴语音商量", "预言家每晚可以查验一名玩家", "夜里的死者只有第一晚才有遗言",
    "白天被放逐的玩家都有遗言",
};

constexpr Tips<2> kBeginnerTips{
    "杀死所有好人，狼人阵营获胜",
    "6人局中，死者的身份会向所有人公开",
};

constexpr Tips<7> kWitchTips{
    "杀光神职或杀光村民，狼人阵营获胜", "狼人可以杀死同伴，甚至自己",     "女巫有一瓶解药和一瓶毒药",
    "女巫的每瓶药整局只能使用一次",     "女巫的解药只能救当晚被杀的玩家", "猎人被毒死时不能开枪",
    "平票的玩家再次发言后重新投票",
};

constexpr Tips<2> kGuardTips{
    "守卫每晚可以守护一人，包括自己",
    "守卫不能连续两晚守护同一名玩家",
};

constexpr auto kSixTips = join(kCommonTips, kBeginnerTips);
constexpr auto kTenTips = join(kCommonTips, kWitchTips);
// Builds on the ten-player hints: 7 + 7 + 2 = 16.
constexpr auto kTwelveTips = join(kTenTips, kGuardTips);

constexpr std::string_view kTwelveRoles = "狼人x4、 村民x4、 预言家、 猎人、 女巫、 守卫";

}  // namespace

constinit const std::array<MatchMode, 4> MatchConfig{{
    {RoomModel::RoomModel6, 6, "6人萌新局", "狼人x2、 村民x2、 预言家、 猎人", kSixTips, 5},
    {RoomModel::RoomModel10, 10, "10人月汐局", "狼人x3、 村民x4、 预言家、 猎人、 女巫", kTenTips, 6},
    {RoomModel::RoomModel12, 12, "12人守卫局", kTwelveRoles, kTwelveTips, 7},
    {RoomModel::RoomModel12J, 12, "12人上警局", kTwelveRoles, kTwelveTips, 8},
}};

int seatCount(RoomModel model) {
    const MatchMode* mode = findRow(MatchConfig, model);
    // The fallback is the last row, so a twelve-seat mode has to stay there.
    return mode ? mode->cnt : MatchConfig.back().cnt;
}

}  // namespace moonharbor
