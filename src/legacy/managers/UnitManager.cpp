/*
 * Builds one layer and keeps the units as its children, so the layer's child list is the sole
 * record of them. Lookup, ordering and clearing work on that list through storyLayer(), which is
 * why init() has to come first.
 */
#include "legacy/managers/UnitManager.h"

#include "core/base/Stage.h"
#include "core/utils/Widgets.h"
#include "legacy/managers/MapManager.h"

namespace moonharbor::legacy {

void UnitManager::init() {
    const Size window = Stage::getInstance().winSize();
    storyLayer_ = Common::createControl("story", window.width, window.height);
}

void UnitManager::resetStory() {
    const Map& map = MapManager::getInstance().currentMap();
    Control& layer = *storyLayer();
    layer.removeAllChildren();
    layer.setPosition(0, 0);
    layer.setContentSize({static_cast<float>(map.width), static_cast<float>(map.height)});
}

Unit* UnitManager::getUnit(int objId, std::string_view objType) const {
    for (Unit* unit : storyLayer()->getChildrenByType<Unit>()) {
        // Type and id must both match, so units of different types may share an id.
        if (unit->uiType == objType && unit->id == objId) return unit;
    }
    return nullptr;
}

void UnitManager::zOrderUnits() {
    for (const auto& unit : storyLayer()->getChildren()) {
        // The cast drops the fraction: units at 10.2 and 10.9 both get order 10.
        unit->reorder(static_cast<int>(unit->getPositionY()));
    }
}

const ControlPtr& UnitManager::storyLayer() const {
    require(storyLayer_ != nullptr, "the story layer is not built");
    return storyLayer_;
}

}  // namespace moonharbor::legacy
