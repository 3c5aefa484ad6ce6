// A map's picture over an invisible grid of square cells, and the routes across it. Points are in pixels of
// the scaled picture. A map with logic of its own derives from this and registers with the MapManager.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Control.h"
#include "legacy/config/MapConfig.h"

namespace moonharbor::legacy {

class Role;

inline constexpr std::string_view UI_MAP_TYPE = "Map";

class Map : public Control {
public:
    static constexpr std::string_view uiType = UI_MAP_TYPE;

    /// From the pictures' design height to the scenes', plus what a picture lacks to fill a wide screen.
    static constexpr double scale = 768. / 570 + (1.775 - 1.70175);

    /// Throws for an id without a configuration or a picture.
    explicit Map(int id, std::string_view fileExt = ".png");

    const int mapId;
    const MapRow cfg;
    int width = 0;
    int height = 0;

    // For the map's own logic.
    std::vector<Weak<Role>> players;
    std::vector<Weak<Role>> monsters;

    static Cell convertToGridSpace(Vec2 point);
    /// The cell's centre.
    static Vec2 convertToSpace(Cell cell);

    /// Towards a blocked destination the route ends at the nearest cell; from a blocked start with no way
    /// out it goes straight there. Absent between walkable cells that are walled apart.
    std::optional<Path> route(Vec2 from, Vec2 to) const;

    /// Marks every cell of value 1.
    void drawBlock();

    /// Runs once the map is shown and the units of the last one are gone.
    virtual void mapEnter() {}
    virtual void mapExit() {}
    /// The point that the camera keeps in view for a role at `point`.
    virtual Vec2 mapWatch(Vec2 point) const { return point; }
};

}  // namespace moonharbor::legacy
