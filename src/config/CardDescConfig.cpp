/*
 * Fills the constant table of roles. Six rows come from good(), which repeats one goal for the
 * three room modes; the wolf's row is written out because its first goal differs from the other
 * two.
 */
#include "config/CardDescConfig.h"

namespace moonharbor {
namespace {

constexpr std::string_view kKillOneSide = "杀死所有神职或所有村民";

constexpr CardDesc good(CARD_TYPE card, std::string_view name, std::string_view skill) {
    constexpr std::string_view goal = "放逐所有狼人";
    return {card, name, goal, goal, goal, skill};
}

}  // namespace

// constinit demands initialization at compile time, so even another file's static initializer can
// read the rows.
constinit const std::array<CardDesc, 7> CardDescConfig{{
    good(CARD_TYPE::Human, "村民", "没有特殊技能。白天听发言，用投票找出狼人。"),
    {CARD_TYPE::Wolf, "狼人", "杀死所有神职和所有村民", kKillOneSide, kKillOneSide,
     "每晚和同伴共同杀死一名玩家。"},
    good(CARD_TYPE::Seer, "预言家", "每晚查验一名玩家是好人还是狼人。"),
    good(CARD_TYPE::Witch, "女巫", "有一瓶解药和一瓶毒药，各能使用一次。"),
    good(CARD_TYPE::Hunter, "猎人", "出局时可以开枪带走一名玩家。被毒死时不能开枪。"),
    good(CARD_TYPE::Guard, "守卫", "每晚守护一名玩家免受狼人袭击。不能连续两晚守护同一人。"),
    good(CARD_TYPE::Idiot, "白痴", "被放逐时翻牌免死。此后可以发言，但不能投票。"),
}};

}  // namespace moonharbor
