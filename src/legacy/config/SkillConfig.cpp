/*
 * Keeps the skills and the skill groups of the heroes in two constant tables. A group carries its
 * own icon name and does not point to a row of the skill table, so the two are searched
 * separately. Both look-ups go row by row through rowWith() and return a pointer into static
 * storage, or null for an unknown id.
 */
#include "legacy/config/SkillConfig.h"

#include "legacy/config/Rows.h"

namespace moonharbor::legacy {

namespace {

using enum SkillDefine::Type;

// The icon names recur in kGroups as plain text; nothing ties the two tables together, so a
// renamed icon has to be changed in both.
constexpr SkillConfig::Row kSkills[] = {
    {601, "slash"}, {602, "guard"}, {603, "star"},  {604, "heal"},
    {605, "arrow"}, {606, "wave"},  {607, "flame"}, {608, "moon"},
};

/// An id is 50000 + 10 x the hero's id + the group's place.
constexpr SkillGroupConfig::Row kGroups[] = {
    {50011, "Reed", "割浪", "slash", TYPE_NORMAL, 5, 60},
    {50012, "Reed", "篝火", "flame", TYPE_RAGE, 3, 90},
    {50013, "Reed", "乡音", "heal", TYPE_ASSIST},
    {50014, "Reed", "丰收之月", "moon", TYPE_COMBO, 4, 120},
    {50021, "Bram", "盾墙", "guard", TYPE_NORMAL, 2, 40},
    {50022, "Bram", "破浪锚", "wave", TYPE_RAGE, 5, 100},
    {50023, "Bram", "守夜", "moon", TYPE_ASSIST},
    {50031, "Stella", "星屑", "star", TYPE_NORMAL, 1, 70},
    {50032, "Stella", "引潮", "wave", TYPE_RAGE, 2, 110},
    {50033, "Stella", "星光庇护", "guard", TYPE_ASSIST},
    {50034, "Stella", "满月预言", "moon", TYPE_COMBO, 1, 160},
    {50041, "Hazel", "回春汤", "heal", TYPE_NORMAL},
    {50042, "Hazel", "沸锅", "flame", TYPE_RAGE, 1, 80},
    {50051, "Flint", "穿云", "arrow", TYPE_NORMAL, 3, 80},
    {50052, "Flint", "火花弹", "flame", TYPE_RAGE, 4, 130},
    {50061, "Fang", "裂爪", "slash", TYPE_NORMAL, 4, 90},
    {50064, "Fang", "啸月", "moon", TYPE_COMBO, 3, 200},
    {50071, "Pip", "满天星", "star", TYPE_NORMAL, 1, 50},
    {50081, "Coral", "暖流", "heal", TYPE_NORMAL},
    {50091, "Skipper", "满舵", "wave", TYPE_NORMAL, 2, 70},
    {50101, "Miso", "鱼骨镖", "arrow", TYPE_NORMAL, 3, 75},
};

}  // namespace

const SkillConfig::Row* SkillConfig::find(int id) {
    return rowWith(kSkills, &Row::id, id);
}

// Rows that end after the type, such as 50013, show career 0 and atk 0 here, from the defaults of
// Row.
std::span<const SkillGroupConfig::Row> SkillGroupConfig::rows() {
    return kGroups;
}

const SkillGroupConfig::Row* SkillGroupConfig::find(int id) {
    return rowWith(kGroups, &Row::id, id);
}

}  // namespace moonharbor::legacy
