/*
 * Loads a map's picture and translates between scaled pixels and grid cells that count from 1. A
 * route turns both points into cells, searches the tiles, and falls back by case when the search
 * finds no path. The result is a list of cells, which Role::go turns back into points with
 * convertToSpace.
 */
#include "legacy/game/Map.h"

#include <cmath>

#include "core/base/Sprite.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteNode.h"
#include "legacy/managers/MapManager.h"

namespace moonharbor::legacy {
namespace {

constexpr float kPictureCell = 25;
// About 35.5 scaled pixels: 25 times the scale of roughly 1.42.
constexpr double kCell = kPictureCell * Map::scale;

const MapRow& rowOf(int id) {
    const MapTable& table = MapManager::getInstance().mapConfig();
    if (!table.contains(id)) fail(fmt::format("mapId:{}is invalid !", id));
    return table.at(id);
}

}  // namespace

// An id without a row already fails in the initializers, before a picture is looked for.
Map::Map(int id, std::string_view fileExt)
    : Control(rowOf(id).name, std::make_shared<engine::SpriteNode>()), mapId(id), cfg(rowOf(id)) {
    const std::string file = fmt::format("assets/map/{}{}", id, fileExt);
    const auto picture = engine::SpriteNode::fromFile(file);
    if (!picture) fail("missing map picture: " + file);
    addTexture(file);
    nodeAs<engine::SpriteNode>().setTexture(picture->getTexture());
    setScale(static_cast<float>(scale));
    width = static_cast<int>(picture->getContentSize().width * scale);
    height = static_cast<int>(picture->getContentSize().height * scale);
}

Cell Map::convertToGridSpace(Vec2 point) {
    // With x = 40, 40 / 35.5 floors to 1 and gives cell 2. Flooring, unlike a plain cast, keeps
    // points just left of 0 out of cell 1.
    const auto index = [](float pixels) { return static_cast<int>(std::floor(pixels / kCell)) + 1; };
    return {index(point.x), index(point.y)};
}

Vec2 Map::convertToSpace(Cell cell) {
    // Half a cell back from the far edge: index 2 gives 1.5 * 35.5, about 53.3.
    const auto middle = [](int index) { return static_cast<float>((index - 0.5) * kCell); };
    return {middle(cell.x), middle(cell.y)};
}

std::optional<Path> Map::route(Vec2 from, Vec2 to) const {
    trace("======> route: {} {} {} {} {}", mapId, from.x, from.y, to.x, to.y);
    const Cell start = convertToGridSpace(from);
    const Cell destination = convertToGridSpace(to);
    AStar::Search search = AStar::pathFind(cfg.tiles, start, destination);
    if (search.path) return std::move(search.path);
    // The order of these checks matters: a blocked start is answered first, so the fallback below
    // runs only from a walkable start to a blocked destination.
    if (!AStar::isValid(cfg.tiles, start)) return Path{start, destination};
    if (AStar::isValid(cfg.tiles, destination) || search.records.empty()) return std::nullopt;
    return AStar::revertPath(*AStar::minHNode(search.records));
}

void Map::drawBlock() {
    const std::size_t rows = cfg.tiles.size();
    for (std::size_t row = 1; row <= rows; ++row) {
        for (std::size_t x = 1; x <= cfg.tiles[row - 1].size(); ++x) {
            if (cfg.tiles[row - 1][x - 1] != 1) continue;
            // Positions use the unscaled cell because the children inherit the map's scale. With
            // 10 rows, row 1 lands at y = 225 and row 10 at 0.
            addChild(Sprite::create(fmt::format("mapBlock{}_{}", x, row), "assets/block.png"))
                .setPosition(Vec2{static_cast<float>(x - 1), static_cast<float>(rows - row)} * kPictureCell);
        }
    }
}

}  // namespace moonharbor::legacy
