// What one shape did to a frame. Comparing two frames' footprints tells which pixels can differ.
#pragma once

#include <memory>
#include <span>

#include "engine/render/Texture.h"

namespace moonharbor::engine {

struct Footprint {
    Rect bounds;                     // pixels
    std::size_t digest = 0;          // of everything else that decides the shape's look
    std::weak_ptr<Texture> texture;  // keeps the address in the digest from being reused
};

/// Whole pixels around everything that differs between two frames; empty when they are the same.
Rect changedArea(std::span<const Footprint> before, std::span<const Footprint> after);

}  // namespace moonharbor::engine
