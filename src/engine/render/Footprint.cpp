#include "engine/render/Footprint.h"

#include <cmath>
#include <optional>

#include "engine/base/Rects.h"

namespace moonharbor::engine {
namespace {

bool same(const Footprint& a, const Footprint& b) {
    return a.digest == b.digest && a.bounds == b.bounds;
}

}  // namespace

Rect changedArea(std::span<const Footprint> before, std::span<const Footprint> after) {
    // Shapes that come or go shift all that follow, so the common end is matched from the back.
    while (!before.empty() && !after.empty() && same(before.back(), after.back())) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }

    std::optional<Rect> area;
    const auto addUnmatched = [&](std::span<const Footprint> shapes, std::span<const Footprint> others) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (i < others.size() && same(shapes[i], others[i])) continue;
            area = hull(area.value_or(shapes[i].bounds), shapes[i].bounds);
        }
    };
    addUnmatched(before, after);
    addUnmatched(after, before);
    if (!area) return {};
    return rectBetween(std::floor(area->x), std::floor(area->y), std::ceil(area->right()),
                       std::ceil(area->top()));
}

}  // namespace moonharbor::engine
