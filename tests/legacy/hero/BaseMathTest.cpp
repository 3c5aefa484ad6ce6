/*
 * Pins the results of the growth formulas and the table lookups, above all where fractions are cut
 * off and where a level has no row.
 */
#include <gtest/gtest.h>

#include "legacy/hero/BaseMath.h"

namespace moonharbor::legacy::BaseMath {
namespace {

TEST(BaseMath, CurvesRoundDown) {
    const struct {
        // A function pointer per case lets the three curves share one table and one loop.
        int (*curve)(int);
        int lv;
        int expected;
    } cases[] = {{getSkillUpgradeCost, 1, 82},   {getSkillUpgradeCost, 2, 86},
                 {getSkillUpgradeCost, 10, 175}, {getSkillUpgradeCost, 100, 8203},
                 {getPowerUpExp, 1, 16},         {getPowerUpExp, 3, 22},
                 {getPowerUpExp, 10, 74},        {getPowerAttr, 1, 83},
                 {getPowerAttr, 3, 104},         {getPowerAttr, 10, 338}};
    for (const auto& [curve, lv, expected] : cases) {
        EXPECT_EQ(curve(lv), expected) << "level " << lv;
    }
    EXPECT_EQ(getSkillAttr(5, 100, 2.5), 110);
}

TEST(BaseMath, OnlyHitPointsTakeTheFactors) {
    EXPECT_EQ(getHero_maxHp({}, 1, 1, 1), 500);
    EXPECT_EQ(getHero_maxHp({}, 2, 1.2, 1.5), 990);
    // Shows the rounding: the numbers fit a base of 700 at level 5, and 700 * 1.1 * 1.25 = 962.5
    // becomes 962.
    EXPECT_EQ(getHero_maxHp({}, 5, 1.1, 1.25), 962);
    // From here on the factors 2 and 3 are passed but must leave the results alone.
    EXPECT_EQ(getHero_defC({}, 10, 2, 3), 120);
    EXPECT_EQ(getHero_cost({}, 10, 2, 3), 30);
    EXPECT_EQ(getHero_hpR({}, 10, 2, 3), 1);
    EXPECT_EQ(getHero_assist(0, 10, 2, 3), 0);
}

TEST(BaseMath, ReadsTheTablesOnlyWhereTheyHaveRows) {
    EXPECT_EQ(getHumanLvUpExp(1), 40);
    EXPECT_EQ(getHeroExp(1), 50);
    // Levels outside the table, 101 above and 0 below, give an empty result instead of a number.
    EXPECT_FALSE(getHumanLvUpExp(101));
    EXPECT_FALSE(getHeroExp(0));
    EXPECT_FALSE(getHeroQualityFrag("Reed", 7));
    EXPECT_EQ(getHeroRecruitFrag("Fang"), (Recruitment{80, 3}));
    EXPECT_EQ(getHeroRecruitFrag("Gloom"), (Recruitment{330, 5})) << "it has six stars, one over the limit";
    EXPECT_FALSE(getHeroRecruitFrag("Nobody"));
}

}  // namespace
}  // namespace moonharbor::legacy::BaseMath
