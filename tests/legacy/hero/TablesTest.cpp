/*
 * Cross-checks the ids and names that configuration tables use to point at one another, so that a
 * row added to one table without its partner fails here. Messages name the offending row.
 */
#include <gtest/gtest.h>

#include "legacy/config/IconConfig.h"
#include "legacy/config/ItemConfig.h"
#include "legacy/config/OpenLvConfig.h"
#include "legacy/config/RechargeConfig.h"
#include "legacy/config/SkillConfig.h"
#include "legacy/hero/HeroDefine.h"
#include "legacy/item/ItemCmd.h"

namespace moonharbor::legacy {
namespace {

TEST(LegacyTables, ReferOnlyToRowsThatExist) {
    for (const auto& hero : HeroDefine::DefineConfig()) {
        if (hero.tag != HeroDefine::HERO_TAG_HERO) continue;
        // Has to be an assertion that ends the test, because the next line dereferences the
        // lookup.
        ASSERT_TRUE(ItemConfig::find(hero.fragId)) << hero.name;
        EXPECT_EQ(ItemConfig::find(hero.fragId)->portrait(), hero.name);
    }
    for (const auto& group : SkillGroupConfig::rows()) {
        EXPECT_TRUE(HeroDefine::find(group.hero)) << group.id;
        EXPECT_FALSE(ItemConfig::find(group.id)) << "the tip would take this skill for an item";
    }
    for (const auto& body : BodyConfig::kRows) {
        EXPECT_TRUE(HeroDefine::find(body.hero)) << body.id;
    }
    for (const auto& offer : RechargeConfig::kRows) {
        for (const auto& gift : offer.item) {
            // A gift with a count of 0 is an empty slot, so its item id need not exist.
            EXPECT_TRUE(gift.count == 0 || ItemConfig::find(gift.itemId)) << gift.itemId;
        }
    }
    const ItemCmd commands;
    for (const auto& feature : OpenLvConfig::kRows) {
        EXPECT_TRUE(commands.has(feature.link)) << feature.link;
    }
}

}  // namespace
}  // namespace moonharbor::legacy
