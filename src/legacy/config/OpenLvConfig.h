// The features that open as the team gains levels.
#pragma once

#include <string_view>

#include "legacy/config/Rows.h"

namespace moonharbor::legacy::OpenLvConfig {

struct Row {
    int id = 0;
    int charLv = 1;
    bool newFunc = false;  // whether it is announced
    std::string_view cname;
    std::string_view desc;
    std::string_view pic;   // its picture and building; empty for none
    std::string_view link;  // the ItemCmd that leads to it
};

inline constexpr Row kRows[] = {
    {1, 3, false, "任务", "完成每日任务，领取奖励。", "", "oTask"},
    {2, 9, true, "商店", "码头的商船每天带来新货。", "shop", "oShop"},
    {3, 10, true, "竞技场", "与其他战队切磋，争夺排名。", "arena", "oArena"},
    {4, 11, true, "试炼", "登上灯塔，一层比一层难。", "adverture", "oTrial"},
    {5, 15, true, "技能升级", "让英雄的招式更进一步。", "", "oSkill"},
    {6, 20, true, "公会", "和伙伴们一起守护港湾。", "guild", "oGuild"},
    {7, 25, true, "远征", "扬帆出海，带回远方的宝藏。", "expedition", "oExpedition"},
    {8, 30, true, "世界首领", "全港合力，击退雾中的巨兽。", "boss", "oBoss"},
    {9, 35, true, "深渊首领", "退潮之后，海沟里有东西醒了。", "abyss", "oSecondBoss"},
};

constexpr const Row* find(int id) {
    return rowWith(kRows, &Row::id, id);
}

}  // namespace moonharbor::legacy::OpenLvConfig
