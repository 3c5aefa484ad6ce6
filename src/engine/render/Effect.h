// A named drawing effect with its parameters. The default draws normally.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace moonharbor::engine {

struct Effect {
    enum class Kind {
        Normal,
        Gray,
        Frozen,
        Ice,
        Poison,
        Stone,
        Banish,
        Shadow,
        Relief,
        Blur,
        Negative,
        Outline,
        BlackWhite,
        Blink,
        Brightness,
    };

    Kind kind = Kind::Normal;
    Size reliefSize;       // Relief; empty means the node's content size
    Vec2 blurSize;         // Blur
    float threshold = 0;   // Outline, BlackWhite
    float radius = 0;      // Outline
    Color outlineColor;    // Outline
    float brightness = 1;  // Brightness: a factor on the colour

    friend bool operator==(const Effect&, const Effect&) = default;
};

}  // namespace moonharbor::engine
