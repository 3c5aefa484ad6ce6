/*
 * Answers the values of a room with role names, death texts and role mixes; a value outside its
 * tables gets an empty result.
 */
#include "config/RoomDefine.h"

#include "config/Table.h"

namespace moonharbor::RoomDefine {

std::string_view CARD_TYPE_TIPS_CN(CARD_TYPE card) {
    static constexpr std::array kNames{"村民", "狼人", "预言家", "女巫", "猎人", "守卫", "白痴"};
    const auto* name = findRow(kNames, card);
    return name ? *name : "";
}

std::string_view DEAD_TYPE_TIPS_CN(DEAD_TYPE dead) {
    static constexpr std::array kNames{"存活", "狼刀", "票杀", "猎杀", "毒杀", "自爆", "逃跑"};
    // Causes count from 0, not 1; OutOffine (7) and Ready (8) lie past the seven names and give an
    // empty text.
    const auto* name = findRow(kNames, dead, 0);
    return name ? *name : "";
}

std::span<const CardMix> RoomModelCardConfig(RoomModel model) {
    static constexpr CardMix kSix[]{{2, 2, 1, 0, 1, 0, 0}};
    static constexpr CardMix kTen[]{{4, 3, 1, 1, 1, 0, 0}};
    // Both mixes deal twelve cards: 4+4+1+1+1+1 and 5+3+1+1+1+1.
    static constexpr CardMix kTwelve[]{{4, 4, 1, 1, 1, 1, 0}, {5, 3, 1, 1, 1, 0, 1}};
    switch (model) {
        case RoomModel::RoomModel6: return kSix;
        case RoomModel::RoomModel10: return kTen;
        case RoomModel::RoomModel12:
        case RoomModel::RoomModel12J: return kTwelve;
        default: return {};
    }
}

}  // namespace moonharbor::RoomDefine
