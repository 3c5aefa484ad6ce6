// The numbers of heroes that the client works out itself. Levels and qualities count from 1.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace moonharbor::legacy::BaseMath {

struct Quadratic {
    double square = 0;
    double linear = 0;
    double constant = 0;

    constexpr double at(double lv) const { return square * lv * lv + linear * lv + constant; }
};

inline constexpr Quadratic hp_args{0, 50, 450};
inline constexpr Quadratic attr_args{0, 5, 70};
inline constexpr Quadratic cost_args{0, 2, 10};
inline constexpr Quadratic heroExp_args{10, 20, 70};
inline constexpr Quadratic humanExp_args{5, 10, 35};

inline constexpr std::array<double, 7> FragQualityFactor{1, 1.1, 1.25, 1.45, 1.7, 2, 2.4};
inline constexpr double COST_FACTOR = 0.9951874563668126;  // 0.99 to the power 0.48

/// Absent beyond the experience table.
std::optional<int> getHumanLvUpExp(int lv);
std::optional<int> getHeroExp(int lv);

double getSkillAttr(int lv, double val, double factor);
int getSkillUpgradeCost(int lv);
int getPowerUpExp(int lv);
int getPowerAttr(int lv);

/// The attributes share one signature, though only the hit points depend on the two factors.
using Attribute = int(std::optional<int> value, int lv, double inFactor, double qualityFactor);

Attribute getHero_maxHp;
Attribute getHero_attr;
Attribute getHero_cost;
/// The stored value, or 1.
Attribute getHero_hpR;

inline constexpr Attribute& getHero_atkA = getHero_attr;
inline constexpr Attribute& getHero_defA = getHero_attr;
inline constexpr Attribute& getHero_atkB = getHero_attr;
inline constexpr Attribute& getHero_defB = getHero_attr;
inline constexpr Attribute& getHero_atkC = getHero_attr;
inline constexpr Attribute& getHero_defC = getHero_attr;
inline constexpr Attribute& getHero_rageR = getHero_hpR;
inline constexpr Attribute& getHero_assist = getHero_hpR;

struct Recruitment {
    int fragments = 0;
    int star = 0;

    bool operator==(const Recruitment&) const = default;
};

/// The same for every hero; absent for an unknown quality.
std::optional<int> getHeroQualityFrag(std::string_view name, int quality);
/// Absent for an unknown hero.
std::optional<Recruitment> getHeroRecruitFrag(std::string_view name);

}  // namespace moonharbor::legacy::BaseMath
