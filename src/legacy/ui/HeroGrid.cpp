/*
 * Fills the parts that both hero cells have in common, leaving the portrait to showPortrait of the
 * concrete cell.
 */
#include "legacy/ui/HeroGrid.h"

#include <algorithm>

#include "legacy/hero/HeroDefine.h"
#include "legacy/ui/Children.h"

namespace moonharbor::legacy {

HeroGrid::HeroGrid(const std::string& layout, int pos) : Control(layout + "Skin", {layout + ".plist"}) {
    showNumbered(*this, "no", pos);
}

void HeroGrid::setHero(const HeroRecord& hero) {
    setVisible(true);
    showNumbered(*this, "careersicon", careerOf(hero));
    // A missing quality counts as 0, and one beyond MAX_QUALITY is cut down to it.
    showNumbered(*this, "star", 1, std::min(hero.quality.value_or(0), HeroDefine::MAX_QUALITY));
    child<Label>("txtshuzi").setString(hero.lv);
    showPortrait(hero);
}

int HeroGrid::careerOf(const HeroRecord& hero) const {
    const auto* row = HeroDefine::find(hero.name);
    return row ? row->career : 0;
}

}  // namespace moonharbor::legacy
