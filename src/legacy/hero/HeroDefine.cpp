/*
 * Holds the fixed tables of heroes and careers and looks rows up by name or by number. Both tables
 * are constant, so returned pointers and views stay valid throughout the run.
 */
#include "legacy/hero/HeroDefine.h"

#include "config/Table.h"
#include "legacy/config/Rows.h"

namespace moonharbor::legacy::HeroDefine {

namespace {

// Rows that leave out the last column are heroes by default. Names must be unique, since find uses
// them as the key.
constexpr Row kHeroes[] = {
    {1, "Reed", "芦笙", 2, 1, 2001, 10},
    {2, "Bram", "铁锚", 1, 1, 2002, 10},
    {3, "Stella", "星澜", 3, 2, 2003, 30},
    {4, "Hazel", "紫苏", 4, 2, 2004, 30},
    {5, "Flint", "燧石", 5, 2, 2005, 30},
    {6, "Fang", "苍牙", 2, 3, 2006, 80},
    {7, "Pip", "铃铛", 3, 1, 2007, 10},
    {8, "Coral", "珊瑚", 4, 2, 2008, 30},
    {9, "Skipper", "老舵", 1, 3, 2009, 80},
    {10, "Miso", "小鱼干", 5, 2, 2010, 30},
    {101, "Gloom", "雾影", 2, 6, 0, 0, HERO_TAG_MONSTER},
};

constexpr std::array<std::string_view, kCareerCount> kCareers{"守卫", "斗士", "术士", "医者", "游侠"};

}  // namespace

std::span<const Row> DefineConfig() {
    return kHeroes;
}

const Row* find(std::string_view name) {
    return rowWith(kHeroes, &Row::name, name);
}

std::string_view CAREER_NAMES(int career) {
    // Careers count from 1, so 1 is the first entry.
    const auto* name = findRow(kCareers, career);
    return name ? *name : std::string_view();
}

}  // namespace moonharbor::legacy::HeroDefine
