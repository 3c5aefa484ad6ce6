/*
 * Stores the player's heroes by name and completes each record on the way in. setHero fills
 * career, quality and strength, so code that reads stored records finds them set. Lookups hand out
 * pointers into the map, whereas the sorted list is a copy.
 */
#include "legacy/hero/Hero.h"

#include <algorithm>
#include <tuple>

#include "legacy/config/Rows.h"
#include "legacy/hero/HeroDefine.h"

namespace moonharbor::legacy {

namespace {

struct Attribute {
    std::string_view key;
    std::string_view cname;
};

constexpr Attribute kAttributes[] = {
    {"lv", "等级"},   {"maxHp", "生命"}, {"atkA", "攻击"},  {"defA", "防御"},
    {"atkB", "法强"}, {"defB", "法抗"},  {"atkC", "绝技"},  {"defC", "韧性"},
    {"cost", "消耗"}, {"hpR", "回血"},   {"rageR", "回怒"}, {"assist", "援助"},
};

}  // namespace

std::optional<std::string_view> Hero::getCNameByName(std::string_view name) {
    const auto* row = HeroDefine::find(name);
    return row ? std::optional(row->cname) : std::nullopt;
}

std::string_view Hero::getAttrCName(std::string_view key) {
    const auto* row = rowWith(kAttributes, &Attribute::key, key);
    return row ? row->cname : std::string_view();
}

bool Hero::sortRecruitedHero(const HeroRecord& a, const HeroRecord& b) {
    // Swapping a and b in the first two fields makes them descend, while the name ascends: level
    // 12 comes before 9, and at equal level and quality "Bram" before "Reed".
    return std::tie(b.lv, b.quality, a.name) < std::tie(a.lv, a.quality, b.name);
}

void Hero::setHero(HeroRecord hero) {
    const auto* row = HeroDefine::find(hero.name);
    if (!hero.career) hero.career = row ? row->career : 0;
    // An undefined hero gets career 0 and quality 1; a defined star above MAX_QUALITY is capped.
    if (!hero.quality) hero.quality = row ? std::min(row->star, HeroDefine::MAX_QUALITY) : 1;
    if (!hero.strength) hero.strength = HeroRecord::Strength{};
    auto& slot = heroes_[hero.name];
    // Replaces the whole record, so experience or skill levels that the new one lacks are not
    // carried over.
    slot = std::move(hero);
}

// The pointer survives the adding of other heroes, but not removeAllHeroes.
const HeroRecord* Hero::getHero(std::string_view name) const {
    const auto found = heroes_.find(name);
    return found == heroes_.end() ? nullptr : &found->second;
}

std::vector<HeroRecord> Hero::getSortedHeroes() const {
    std::vector<HeroRecord> sorted;
    for (const auto& [name, hero] : heroes_) {
        sorted.push_back(hero);
    }
    std::ranges::sort(sorted, sortRecruitedHero);
    return sorted;
}

}  // namespace moonharbor::legacy
