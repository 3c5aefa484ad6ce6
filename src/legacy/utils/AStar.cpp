/*
 * Searches a grid outwards from the start, one record per reached cell. pathFind() keeps taking
 * the open record with the lowest sum of cost and estimate and looks at its eight neighbours. Each
 * record points to the one it was reached from, and revertPath() follows these links back once the
 * destination is taken out.
 */
#include "legacy/utils/AStar.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/base/Log.h"

namespace moonharbor::legacy::AStar {
namespace {

constexpr int kStepCost = 10;

/// The order decides between routes of equal cost.
constexpr std::array<Cell, 8> kOffsets{
    {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

int widthOf(const Tiles& tiles) {
    return tiles.empty() ? 0 : static_cast<int>(tiles.front().size());
}

// From (1,1) to (3,2) this gives (2 + 1) * 10 = 30, though one diagonal and one straight step cost
// 20.
int estimate(Cell from, Cell to) {
    return (std::abs(to.x - from.x) + std::abs(to.y - from.y)) * kStepCost;
}

RecordPtr lowest(const Records& records, auto value) {
    return records.empty() ? nullptr : *std::ranges::min_element(records, {}, value);
}

}  // namespace

Search pathFind(const Tiles& tiles, Cell start, Cell destination) {
    const int width = widthOf(tiles);
    trace("======>> find: {} {} {} {} {} {}", start.x, start.y, destination.x, destination.y, tiles.size(),
          width);

    Search search;
    Records open;
    // One slot per cell, null until the cell is reached. The pointers stay valid because
    // search.records owns the records.
    std::vector<Record*> reached(tiles.size() * width);
    // An empty open list makes heapPop() return null, which ends the search without a path.
    for (auto current = std::make_shared<Record>(Record{start}); current; current = heapPop(open)) {
        if (current->cell == destination) {
            search.path = revertPath(*current);
            break;
        }
        const int cost = current->g + kStepCost;
        for (const Cell offset : kOffsets) {
            const Cell next{current->cell.x + offset.x, current->cell.y + offset.y};
            if (!isValid(tiles, next)) continue;

            // Row by row from the bottom: with width 5, cell (2,3) has slot 2 * 5 + 1 = 11.
            Record*& known = reached[(next.y - 1) * width + next.x - 1];
            if (!known) {
                auto record =
                    std::make_shared<Record>(Record{next, cost, estimate(next, destination), current});
                known = search.records.emplace_back(record).get();
                heapPush(open, std::move(record));
            } else if (cost < known->g) {
                known->g = cost;
                known->parent = current;
            }
        }
    }
    return search;
}

bool isValid(const Tiles& tiles, Cell cell) {
    const auto height = std::ssize(tiles);
    // The bounds are tested before the lookup. The top row is stored first, so with height 4, y =
    // 1 reads tiles[3].
    return cell.x >= 1 && cell.x <= widthOf(tiles) && cell.y >= 1 && cell.y <= height &&
           tiles[height - cell.y].at(cell.x - 1) == 0;
}

RecordPtr minHNode(const Records& records) {
    return lowest(records, &Record::h);
}

RecordPtr minFNode(const Records& records) {
    return lowest(records, &Record::f);
}

void heapPush(Records& list, RecordPtr record) {
    list.push_back(std::move(record));
}

RecordPtr heapPop(Records& list) {
    RecordPtr best = minFNode(list);
    std::erase(list, best);
    return best;
}

Path revertPath(const Record& record) {
    Path path;
    for (const Record* step = &record; step; step = step->parent.get()) {
        path.push_back(step->cell);
    }
    std::ranges::reverse(path);
    return path;
}

}  // namespace moonharbor::legacy::AStar
