/*
 * Derives a hero's experience need, fight value and name label from its record, treating a missing
 * quality as 1 and a missing strength as no transfers.
 */
#include "legacy/hero/HeroRecord.h"

#include <algorithm>

#include "core/ui/Label.h"
#include "legacy/config/GrowthConfig.h"
#include "legacy/hero/Hero.h"

namespace moonharbor::legacy {

namespace {

constexpr std::array<Color, HeroDefine::MAX_QUALITY> kQualityColors{
    {{176, 168, 192}, {84, 196, 120}, {84, 168, 245}, {196, 128, 245}, {245, 168, 58}}};

}  // namespace

int HeroRecord::getExpForNextLv() const {
    // The clamp keeps the looked-up level within 1 to 100: level 99 and level 100 both read row
    // 100.
    return ExpConfig::find(std::clamp(lv, 0, HeroDefine::MAX_LEVEL - 1) + 1)->heroExp;
}

int HeroRecord::getFight() const {
    const int transfers = strength ? strength->transferLv : 0;
    // Level 10 with quality 3 and no transfers gives 300 * 6 / 4 = 450.
    return (100 + 20 * lv) * (3 + quality.value_or(1) + transfers) / 4;
}

void HeroRecord::showHeroNameLabel(Label& label) const {
    label.setString(Hero::getCNameByName(name).value_or(""));
    label.setColor(*findRow(kQualityColors, std::clamp(quality.value_or(1), 1, HeroDefine::MAX_QUALITY)));
}

}  // namespace moonharbor::legacy
