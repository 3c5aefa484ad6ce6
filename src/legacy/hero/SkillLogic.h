// The skill groups of an owned hero.
#pragma once

#include <optional>

#include "legacy/config/SkillConfig.h"
#include "legacy/hero/HeroRecord.h"

namespace moonharbor::legacy {

struct SkillGroup {
    const SkillGroupConfig::Row& row;
    int lv = 1;

    /// The combo damage, which grows by a tenth each level; 0 for none.
    int getAtk() const { return row.atk * (9 + lv) / 10; }
};

namespace SkillLogic {

/// Absent when the group is unknown or another hero's.
inline std::optional<SkillGroup> getSkillGroupById(const HeroRecord& hero, int id) {
    const auto* row = SkillGroupConfig::find(id);
    if (!row || row->hero != hero.name) return std::nullopt;
    const auto level = hero.skillLevels.find(id);
    return SkillGroup{*row, level == hero.skillLevels.end() ? 1 : level->second};
}

}  // namespace SkillLogic

}  // namespace moonharbor::legacy
