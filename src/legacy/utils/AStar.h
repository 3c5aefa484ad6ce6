// Finds a route over a grid of cells. Every step costs the same, corners are cut, and the estimate counts
// straight steps only, so a route is always the same one but not always a shortest one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace moonharbor::legacy {

/// Counts from 1: x from the left, y from the bottom.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
};

/// Rows of equal length, the top one first. 0 is walkable.
using Tiles = std::vector<std::vector<int>>;
using Path = std::vector<Cell>;

namespace AStar {

struct Record {
    Cell cell;
    int g = 0;  // the cost from the start
    int h = 0;  // the estimate to the destination
    std::shared_ptr<const Record> parent;

    int f() const { return g + h; }
};

using RecordPtr = std::shared_ptr<Record>;
using Records = std::vector<RecordPtr>;

struct Search {
    std::optional<Path> path;
    Records records;  // of the cells reached; the start is among them only if the search came back to it
};

Search pathFind(const Tiles& tiles, Cell start, Cell destination);
bool isValid(const Tiles& tiles, Cell cell);

/// The earliest record of the lowest value; null when there is none.
RecordPtr minHNode(const Records& records);
RecordPtr minFNode(const Records& records);

void heapPush(Records& list, RecordPtr record);
/// Takes out the record that minFNode() picks.
RecordPtr heapPop(Records& list);

/// The cells from the start to the record's own.
Path revertPath(const Record& record);

}  // namespace AStar

}  // namespace moonharbor::legacy
