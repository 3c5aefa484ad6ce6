#include "engine/render/Footprint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

#include "engine/base/Rects.h"

namespace moonharbor::engine {
namespace {

/// Beyond this many changes apart a frame takes one rectangle around them all, and at most this many
/// rectangles in any case: each costs a pass over the frame's batches.
constexpr std::size_t kMostShapesApart = 64;
constexpr std::size_t kMostAreas = 4;

/// How far ahead a shape is looked for in the other frame, past shapes that came or went, and how many shapes
/// a frame may look at in all, for each it holds.
constexpr std::size_t kLookAhead = 64;
constexpr std::size_t kLooksPerShape = 8;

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
    // A pixel that no unpaired shape of either frame reaches is drawn by the same shapes in the same order in
    // both, so shapes are paired in order. Those that come or go shift all that follow: at a mismatch, the
    // nearer of the two shapes is looked for a little way ahead in the other frame. A frame where most shapes
    // change, such as one that scrolls, soon spends the looking, and is compared place by place.
    std::vector<Rect> areas;
    const auto unpaired = [&](std::span<const Footprint> shapes) {
        for (const Footprint& shape : shapes) {
            const Rect& bounds = shape.bounds;
            areas.push_back(rectBetween(std::floor(bounds.x), std::floor(bounds.y), std::ceil(bounds.right()),
                                        std::ceil(bounds.top())));
        }
    };
    constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
    std::size_t looks = kLooksPerShape * (before.size() + after.size());
    const auto distanceTo = [&](std::span<const Footprint> shapes, const Footprint& wanted) {
        const auto ahead = shapes.first(std::min({shapes.size(), kLookAhead, looks}));
        looks -= ahead.size();
        const auto found =
            std::ranges::find_if(ahead, [&](const Footprint& shape) { return same(shape, wanted); });
        return found == ahead.end() ? kNowhere : static_cast<std::size_t>(found - ahead.begin());
    };
    while (!before.empty() && !after.empty()) {
        if (same(before.front(), after.front())) {
            before = before.subspan(1);
            after = after.subspan(1);
            continue;
        }
        const std::size_t came = distanceTo(after, before.front());
        const std::size_t went = distanceTo(before, after.front());
        const bool inPlace = came == kNowhere && went == kNowhere;
        const std::size_t skippedAfter = inPlace ? 1 : came <= went ? came : 0;
        const std::size_t skippedBefore = inPlace ? 1 : came <= went ? 0 : went;
        unpaired(after.first(skippedAfter));
        unpaired(before.first(skippedBefore));
        after = after.subspan(skippedAfter);
        before = before.subspan(skippedBefore);
    }
    unpaired(before);
    unpaired(after);
    std::erase_if(areas, isEmpty);
    areas = gather(areas);
    mergeNearest(areas);
    return areas;
}

}  // namespace moonharbor::engine
