// What the two hero cells share: a framed portrait with the hero's career, stars and level, and a badge for
// its place in the formation.
#pragma once

#include "legacy/hero/HeroRecord.h"
#include "legacy/ui/CommonGrid.h"

namespace moonharbor::legacy {

class HeroGrid : public Control {
public:
    void setHero(const HeroRecord& hero);
    /// Null only hides the cell.
    void setHero(const HeroRecord* hero) { hero ? setHero(*hero) : setVisible(false); }

protected:
    /// `layout` names both the layout and the sheet. A `pos` outside 1 to 4 shows no badge.
    HeroGrid(const std::string& layout, int pos);

    /// That of the hero's definition; 0 for an unknown hero.
    virtual int careerOf(const HeroRecord& hero) const;
    virtual void showPortrait(const HeroRecord& hero) = 0;
};

}  // namespace moonharbor::legacy
