// Points, sizes and rectangles in design units, with y growing upward.
#pragma once

namespace moonharbor {

// Plain values with no checks of their own: points add and scale componentwise, and a rectangle
// stores its lower left corner and extent, from which its far edges are computed at each call.
// Equality is exact, so results that were rounded along different paths can differ.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// contains() needs a width and height of at least 0: with x 10 and width -4, right() is 6, and no
// point passes both tests.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace moonharbor
