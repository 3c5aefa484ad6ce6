// The large hero cell, 170 x 230, whose frame grows with the hero's transfers.
#pragma once

#include "legacy/ui/HeroGrid.h"

namespace moonharbor::legacy {

class HeroGridL : public HeroGrid {
public:
    explicit HeroGridL(int pos = 0) : HeroGrid("res/common/HeroGridL", pos) {}

private:
    int careerOf(const HeroRecord& hero) const override {
        return hero.career.value_or(HeroGrid::careerOf(hero));
    }

    void showPortrait(const HeroRecord& hero) override {
        const int frame = hero.strength ? hero.strength->transferLv + 1 : 1;
        portrait_.setHeroIcon2(hero.name, CommonGrid::Portrait::Full, frame);
    }

    CommonGrid& portrait_ = CommonGrid::bind(child("itembg"));
};

}  // namespace moonharbor::legacy
