/*
 * Switches maps inside one lasting layer. init() must come first, because it builds the layer that
 * selectMap() fills through resetMap(). The old map is told to exit before its successor is made,
 * and the new one enters after it is in the layer and the units are reset.
 */
#include "legacy/managers/MapManager.h"

#include "core/base/Stage.h"
#include "core/utils/Widgets.h"
#include "legacy/managers/UnitManager.h"

namespace moonharbor::legacy {

void MapManager::init(MapTable config) {
    require(!config.empty(), " mapConfig is invalid !");
    mapConfig_ = std::move(config);
    const Size window = Stage::getInstance().winSize();
    mapLayer_ = Common::createControl("map", window.width, window.height);
}

Map& MapManager::selectMap(int mapId) {
    if (currentMap_) currentMap_->mapExit();
    const auto ctor = ctors_.find(mapId);
    const auto map = ctor == ctors_.end() ? make<Map>(mapId) : ctor->second(mapId);
    currentMap_ = map;
    resetMap();
    UnitManager::getInstance().resetStory();
    map->mapEnter();
    return *map;
}

void MapManager::resetMap() {
    Control& layer = *mapLayer();
    Map& map = currentMap();
    // Taken out first, so that removeAllChildren() does not clear away a current map that is
    // already in the layer.
    layer.takeChild(map);
    layer.removeAllChildren();
    layer.addChild(currentMap_);
    layer.setPosition(0, 0);
    layer.setContentSize({static_cast<float>(map.width), static_cast<float>(map.height)});
}

const ControlPtr& MapManager::mapLayer() const {
    require(mapLayer_ != nullptr, "the map layer is not built");
    return mapLayer_;
}

Map& MapManager::currentMap() const {
    require(currentMap_ != nullptr, "no map is selected");
    return *currentMap_;
}

}  // namespace moonharbor::legacy
