// Everything that must be the same for two shapes to share a draw call.
#pragma once

#include <optional>

#include "engine/render/Effect.h"
#include "engine/render/Texture.h"

namespace moonharbor::engine {

/// A pixel's stencil value counts the nested stencil clips it is inside of.
struct Stencil {
    /// Test at level 0 is no stencil at all. Beneath tests even there: it is drawn after marks that were
    /// moved before it, so that it leaves out what they mark.
    enum class Use { Test, Beneath, Raise, Lower };

    Use use = Use::Test;  // Raise and Lower draw no colour
    int level = 0;        // only pixels with this value are touched
    float alphaThreshold = 1;

    bool paints() const { return use == Use::Test || use == Use::Beneath; }

    friend bool operator==(const Stencil&, const Stencil&) = default;
};

/// A picture file shown much smaller than it is would shimmer, and is drawn from a copy whose sides have been
/// halved up to this many times. The gutters of a sheet allow no more.
inline constexpr int kMostHalvings = 2;

struct Material {
    TexturePtr texture;  // null: a plain colour
    int halvings = 0;
    bool blended = true;
    Effect effect;
    Stencil stencil;
    std::optional<Rect> scissor;

    friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace moonharbor::engine
