// Combining upright rectangles.
#pragma once

#include <algorithm>
#include <array>

#include "engine/base/Geometry.h"

namespace moonharbor::engine {

constexpr bool isEmpty(const Rect& rect) {
    return !(rect.width > 0 && rect.height > 0);
}

/// Touching edges do not count.
constexpr bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

/// Whether `inner` lies within `outer`, but for a hundredth of a pixel, as rounding leaves.
constexpr bool encloses(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.01f;
    return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
           outer.right() >= inner.right() - kSlack && outer.top() >= inner.top() - kSlack;
}

constexpr Rect rectBetween(float left, float bottom, float right, float top) {
    return {left, bottom, std::max(right - left, 0.f), std::max(top - bottom, 0.f)};
}

constexpr Rect intersection(const Rect& a, const Rect& b) {
    return rectBetween(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.right(), b.right()),
                       std::min(a.top(), b.top()));
}

constexpr Rect hull(const Rect& a, const Rect& b) {
    return rectBetween(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()),
                       std::max(a.top(), b.top()));
}

/// From the bottom-left, anticlockwise.
constexpr std::array<Vec2, 4> cornersOf(const Rect& r) {
    return {{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.top()}, {r.x, r.top()}}};
}

}  // namespace moonharbor::engine
