#include "engine/render/Footprint.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "engine/base/Rects.h"

namespace moonharbor::engine {
namespace {

/// Beyond this many changes apart a frame takes one rectangle around them all, and at most this many
/// rectangles in any case: each costs a pass over the frame's batches.
constexpr std::size_t kMostShapesApart = 64;
constexpr std::size_t kMostAreas = 4;

bool same(const Footprint& a, const Footprint& b) {
    return a.digest == b.digest && a.halvings == b.halvings && a.bounds == b.bounds;
}

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// Whether they overlap or share some of an edge.
bool meet(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.top() && b.y <= a.top();
}

/// Folds each rectangle into a kept one that it overlaps or touches, so that the many shapes of one change,
/// such as a notice's letters, become one area at the cost of a pass over the few areas kept.
std::vector<Rect> gather(std::span<const Rect> shapes) {
    std::vector<Rect> areas;
    for (Rect shape : shapes) {
        for (auto met = areas.begin(); met != areas.end();) {
            if (!meet(*met, shape)) {
                ++met;
                continue;
            }
            shape = hull(shape, *met);
            *met = areas.back();
            areas.pop_back();
            met = areas.begin();  // the larger rectangle may meet another
        }
        areas.push_back(shape);
        if (areas.size() > kMostShapesApart)
            return {std::accumulate(shapes.begin(), shapes.end(), shapes.front(), hull)};
    }
    return areas;
}

/// Joins rectangles that overlap or touch, and then the pairs that waste least, until few are left.
void mergeNearest(std::vector<Rect>& areas) {
    for (bool merged = true; merged;) {
        merged = false;
        float leastWaste = 0;
        std::size_t first = 0, second = 0;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float waste = areaOf(hull(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
                const bool joins = meet(areas[i], areas[j]);
                if ((joins || areas.size() > kMostAreas) && (!merged || waste < leastWaste)) {
                    std::tie(merged, leastWaste, first, second) =
                        std::tuple{true, joins ? -1.f : waste, i, j};
                }
            }
        }
        if (!merged) return;
        areas[first] = hull(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

}  // namespace

std::vector<Rect> changedAreas(std::span<const Footprint> before, std::span<const Footprint> after) {
    // Shapes that come or go shift all that follow, so the common end is matched from the back.
    while (!before.empty() && !after.empty() && same(before.back(), after.back())) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }

    std::vector<Rect> areas;
    const auto addUnmatched = [&](std::span<const Footprint> shapes, std::span<const Footprint> others) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (i < others.size() && same(shapes[i], others[i])) continue;
            const Rect& bounds = shapes[i].bounds;
            areas.push_back(rectBetween(std::floor(bounds.x), std::floor(bounds.y), std::ceil(bounds.right()),
                                        std::ceil(bounds.top())));
        }
    };
    addUnmatched(before, after);
    addUnmatched(after, before);
    std::erase_if(areas, isEmpty);
    areas = gather(areas);
    mergeNearest(areas);
    return areas;
}

}  // namespace moonharbor::engine
