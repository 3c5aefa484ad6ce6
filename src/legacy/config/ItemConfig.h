// The items: goods from 1001, hero fragments from 2001, heroes from 3001, wines from 4001, and the two kinds
// of skill points. Skill groups are numbered apart from all of these.
#pragma once

#include <span>
#include <string_view>

namespace moonharbor::legacy {

namespace ItemConfig {

/// The player holds these two as points of the team, not in the bag.
inline constexpr int kSkillRage = 9901011;
inline constexpr int kSkillAssist = 9901012;

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields keep the order of the table's columns
struct Row {
    int id = 0;
    std::string_view name;
    std::string_view descIcon;  // under "res/common/icon/item/"
    int color = 1;              // the quality frame
    std::string_view desc;
    std::string_view extraDesc;
    std::string_view addHero;    // the hero that using it grants
    std::string_view oHeroInfo;  // the hero whose page it opens

    /// The hero whose portrait is this item's icon, or empty.
    std::string_view portrait() const { return addHero.empty() ? oHeroInfo : addHero; }
};

std::span<const Row> rows();
const Row* find(int id);

}  // namespace ItemConfig

namespace WineItemConfig {

struct Row {
    int id = 0;
    std::string_view desc;  // "%%" stands for one percent sign
};

const Row* find(int id);

}  // namespace WineItemConfig

}  // namespace moonharbor::legacy
