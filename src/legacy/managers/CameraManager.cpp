/*
 * Turns a map point into one layer position and gives it to both the units' layer and the map's,
 * so that they stay aligned. follow() asks the current map which point to watch for a role,
 * watch() limits that point to the map, and focus() moves the layers. watch() and follow() need a
 * selected map.
 */
#include "legacy/managers/CameraManager.h"

#include <algorithm>

#include "core/base/Stage.h"
#include "legacy/managers/MapManager.h"
#include "legacy/managers/UnitManager.h"

namespace moonharbor::legacy::CameraManager {
namespace {

constexpr float kDragMargin = 300;

/// Not a clamp: on a map smaller than the window the bounds cross, and the lower one is tried first.
float keepInside(float centre, float windowSide, int mapSide) {
    // For a window 800 wide and a map 2000 wide, 100 becomes 400 and 1900 becomes 1600.
    const float half = windowSide / 2;
    return centre < half ? half : std::min(centre, static_cast<float>(mapSide) - half);
}

}  // namespace

void focus(Vec2 point) {
    const Size window = Stage::getInstance().winSize();
    // With an 800 by 600 window, the point (1000, 500) gives (-600, -200).
    const Vec2 origin = Vec2{window.width / 2, window.height / 2} - point;
    UnitManager::getInstance().storyLayer()->setPosition(origin);
    MapManager::getInstance().mapLayer()->setPosition(origin);
}

void watch(Vec2 point) {
    const Size window = Stage::getInstance().winSize();
    const Map& map = MapManager::getInstance().currentMap();
    focus({keepInside(point.x, window.width, map.width), keepInside(point.y, window.height, map.height)});
}

void follow(const Role& role) {
    watch(MapManager::getInstance().currentMap().mapWatch(role.getPosition()));
}

bool isInDragWin(Vec2 point) {
    const Size window = Stage::getInstance().winSize();
    return Rect{kDragMargin, kDragMargin, window.width - 2 * kDragMargin, window.height - 2 * kDragMargin}
        .contains(point);
}

}  // namespace moonharbor::legacy::CameraManager
