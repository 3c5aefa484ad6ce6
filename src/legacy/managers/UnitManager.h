// Keeps the units in a layer that a scene shows above the map's, and that moves with it: a unit's position is
// a point of the map.
#pragma once

#include "engine/base/Service.h"
#include "legacy/game/Unit.h"

namespace moonharbor::legacy {

class UnitManager : public Service<UnitManager> {
public:
    void init();
    /// Destroys every unit, and fits the layer to the current map.
    void resetStory();

    void addUnit(const std::shared_ptr<Unit>& unit) { storyLayer()->addChild(unit); }
    void removeUnit(Unit& unit) { storyLayer()->removeChild(unit); }
    Unit* getUnitByName(std::string_view name) const { return storyLayer()->getChild<Unit>(name); }
    Unit* getUnit(int objId, std::string_view objType) const;

    /// Draws a unit that is higher on the map over one that is lower.
    void zOrderUnits();

    /// Throws before init().
    const ControlPtr& storyLayer() const;

private:
    ControlPtr storyLayer_;
};

}  // namespace moonharbor::legacy
