// The small hero cell, 100 x 100, whose frame follows the hero's stars. It is named after its place in the
// formation, so a parent lists one cell for each place.
#pragma once

#include "legacy/ui/HeroGrid.h"

namespace moonharbor::legacy {

class HeroGridS : public HeroGrid {
public:
    /// Adds a cell to the placeholder's parent, where it covers a placeholder 90 wide.
    static HeroGridS& over(const DisplayObject& placeholder, int pos = 0) {
        require(placeholder.getParent(), "a hero cell's placeholder needs a parent");
        auto& cell = placeholder.getParent()->addChild(make<HeroGridS>(pos));
        cell.setPosition(placeholder.getPosition() - Vec2{5, 0});
        return cell;
    }

    explicit HeroGridS(int pos = 0) : HeroGrid("res/common/HeroGridS", pos) {
        name = "HeroGridS" + std::to_string(pos);
    }

private:
    void showPortrait(const HeroRecord& hero) override {
        portrait_.setHeroIcon(hero.name, CommonGrid::Portrait::Small, 1, hero.quality.value_or(1));
    }

    CommonGrid& portrait_ = CommonGrid::bind(child("headBG"));
};

}  // namespace moonharbor::legacy
