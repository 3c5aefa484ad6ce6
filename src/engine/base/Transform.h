// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include "engine/base/Geometry.h"

namespace moonharbor {

struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    friend bool operator==(const Transform&, const Transform&) = default;

    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;

    /// A transform that collapses the plane has no inverse; every point then maps far outside any box.
    Transform inverse() const;

    /// How long the two unit vectors become.
    Vec2 scale() const;

    /// Applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

}  // namespace moonharbor
