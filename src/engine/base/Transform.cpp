/*
 * Boxes, inverts and measures a transform straight from its six numbers.
 */
#include "engine/base/Transform.h"

#include <algorithm>
#include <cmath>

namespace moonharbor {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 origin = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // A side moves the corner only where it points left or down. A quarter turn anticlockwise of a
    // 2 by 1 rectangle gives across {0, 2} and up {-1, 0}: the box starts 1 further left and is 1
    // by 2.
    return {origin.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            origin.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Vec2 Transform::scale() const {
    return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)};
}

}  // namespace moonharbor
