// Keeps the current map in a layer that a scene shows. The layer outlives a scene that hands it back with
// takeChild(); after one that clears it, init() makes another.
#pragma once

#include <functional>
#include <map>

#include "engine/base/Service.h"
#include "legacy/game/Map.h"

namespace moonharbor::legacy {

class MapManager : public Service<MapManager> {
public:
    using MapCtor = std::function<std::shared_ptr<Map>(int mapId)>;

    void init(MapTable config);
    /// An id without one gets a plain Map.
    void regMapCtor(int mapId, MapCtor mapCtor) { ctors_[mapId] = std::move(mapCtor); }

    /// Replaces the current map, and with it every unit.
    Map& selectMap(int mapId);
    /// Leaves the current map alone in the layer, and the layer at its origin.
    void resetMap();

    const MapTable& mapConfig() const { return mapConfig_; }
    /// These throw before init() and before the first map.
    const ControlPtr& mapLayer() const;
    Map& currentMap() const;

private:
    MapTable mapConfig_;
    std::map<int, MapCtor> ctors_;
    ControlPtr mapLayer_;
    std::shared_ptr<Map> currentMap_;
};

}  // namespace moonharbor::legacy
