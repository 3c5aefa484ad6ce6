/*
 * Picks the advice for a team level: each row names the highest level it serves and the ways it
 * offers. The ways are built at start-up, in the order written, and kRows copies them, so they
 * must stand above it. forLevel() returns a pointer into that static table.
 */
#include "legacy/config/SettlementConfig.h"

namespace moonharbor::legacy::SettlementConfig {

namespace {

const Way kFirstRecharge{"shouchong", {{"oRecharge", {}}}};
const Way kRecruit{"getHero", {{"oShop", {}}}};
const Way kEquipment{"weaponUp", {{"oHeroInfo", {1, "equip"}}}};
const Way kBonds{"suming", {{"oPartner", {}}}};
const Way kWeapon{"weapon", {{"oWeapon", {}}}};
const Way kStars{"herostar", {{"oHeroInfo", {2}}}};
const Way kGems{"baoshi", {{"oGem", {1}}}};
const Way kLevels{"herolv", {{"oHeroLvUp", {1}}}};
const Way kSkills{"skill", {{"oSkill", {1}}}};
const Way kStrength{"strength", {{"oStrength", {1}}}};
const Way kTalent{"gift", {{"oGift", {1}}}};
const Way kTraining{"train", {{"oTrain", {1}}}};
const Way kBreakthrough{"tupo", {{"oHeroInfo", {1, "break"}}}};

// Levels must rise from row to row, because the first match wins.
const Row kRows[] = {
    {14, {kFirstRecharge, kRecruit, kLevels}},
    {24, {kLevels, kSkills, kStrength, kEquipment}},
    {39, {kLevels, kStars, kSkills, kGems, kWeapon}},
    {100, {kStars, kBonds, kTalent, kTraining, kBreakthrough}},
};

}  // namespace

const Row* forLevel(int teamLv) {
    // Level 20 passes the row of 14 and stops at 24; level 101 finds none.
    for (const auto& row : kRows) {
        if (row.lv >= teamLv) return &row;
    }
    return nullptr;
}

}  // namespace moonharbor::legacy::SettlementConfig
