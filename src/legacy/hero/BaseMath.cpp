/*
 * Works out costs, attributes and experience from a level, either by a formula whose result is
 * rounded down or by looking up a table row. Lookups pass a missing row on as an absent value,
 * while the formulas accept whatever level they are given without a range check.
 */
#include "legacy/hero/BaseMath.h"

#include <algorithm>
#include <cmath>

#include "legacy/config/GrowthConfig.h"

namespace moonharbor::legacy::BaseMath {

namespace {

int floored(double value) {
    return static_cast<int>(std::floor(value));
}

int upgradeCurve(double base, double lv) {
    // For base 0.8 and level 10, 0.796 * 120 floors to 95, which makes the skill upgrade cost 175.
    return floored(std::pow(base, 1.02) * (lv * lv + 2 * lv));
}

template <class Row>
std::optional<int> fieldOf(const Row* row, int Row::*field) {
    return row ? std::optional(row->*field) : std::nullopt;
}

}  // namespace

std::optional<int> getHumanLvUpExp(int lv) {
    return fieldOf(ExpConfig::find(lv), &ExpConfig::Row::charExp);
}

std::optional<int> getHeroExp(int lv) {
    return fieldOf(ExpConfig::find(lv), &ExpConfig::Row::heroExp);
}

double getSkillAttr(int lv, double val, double factor) {
    // Level 1 yields val itself; val 50 with factor 5 gives 60 at level 3.
    return val + (lv - 1) * factor;
}

int getSkillUpgradeCost(int lv) {
    return upgradeCurve(0.8, lv) + 80;
}

int getPowerUpExp(int lv) {
    return upgradeCurve(0.5, lv) + 15;
}

int getPowerAttr(int lv) {
    return floored(Quadratic{2.5, 0.8, 80}.at(lv));
}

int getHero_maxHp(std::optional<int>, int lv, double inFactor, double qualityFactor) {
    // Rounded once, after both factors: level 2 with factors 1 and 1.25 gives 687.5, so 687.
    return floored(hp_args.at(lv) * inFactor * qualityFactor);
}

int getHero_attr(std::optional<int>, int lv, double, double) {
    return floored(attr_args.at(lv));
}

int getHero_cost(std::optional<int>, int lv, double, double) {
    return floored(cost_args.at(lv));
}

int getHero_hpR(std::optional<int> value, int, double, double) {
    return value.value_or(1);
}

std::optional<int> getHeroQualityFrag(std::string_view, int quality) {
    return fieldOf(HeroQualityConfig::find(quality), &HeroQualityConfig::Row::frag);
}

std::optional<Recruitment> getHeroRecruitFrag(std::string_view name) {
    const auto* hero = HeroDefine::find(name);
    if (!hero) return std::nullopt;
    // The cap keeps a definition with star 6 within the quality table.
    Recruitment cost{.star = std::min(hero->star, HeroDefine::MAX_QUALITY)};
    for (int quality = 1; quality <= cost.star; ++quality) {
        // Adds up the fragments of each quality from 1 to the star. The row is used without a null
        // check, so the table must cover every quality up to MAX_QUALITY.
        cost.fragments += HeroQualityConfig::find(quality)->frag;
    }
    return cost;
}

}  // namespace moonharbor::legacy::BaseMath
