// Everything that must be the same for two shapes to share a draw call.
#pragma once

#include <optional>

#include "engine/render/Effect.h"
#include "engine/render/Texture.h"

namespace moonharbor::engine {

/// A pixel's stencil value counts the nested stencil clips it is inside of.
struct Stencil {
    enum class Use { Test, Raise, Lower };

    Use use = Use::Test;  // Raise and Lower draw no colour
    int level = 0;        // only pixels with this value are touched
    float alphaThreshold = 1;

    friend bool operator==(const Stencil&, const Stencil&) = default;
};

/// Mipmaps cost fill rate, so only shapes shown much smaller than their picture ask for them.
enum class Filter { Either, Plain, Mipmapped };

struct Material {
    TexturePtr texture;  // null: a plain colour
    Filter filter = Filter::Either;
    bool blended = true;
    Effect effect;
    Stencil stencil;
    std::optional<Rect> scissor;

    bool combinesWith(const Material& other) const {
        return texture == other.texture && blended == other.blended &&
               (filter == other.filter || filter == Filter::Either || other.filter == Filter::Either) &&
               stencil == other.stencil && scissor == other.scissor && effect == other.effect;
    }
};

}  // namespace moonharbor::engine
