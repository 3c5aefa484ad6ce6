// The maps that roles can walk on, by id. The picture of each is "assets/map/<id>.png".
#pragma once

#include <map>
#include <string>

#include "legacy/utils/AStar.h"

namespace moonharbor::legacy {

struct MapRow {
    std::string name;
    Tiles tiles;
};

using MapTable = std::map<int, MapRow>;

inline constexpr int kHarbourMapId = 1;

MapTable MapConfig();

}  // namespace moonharbor::legacy
