// What one shape did to a frame. Comparing two frames' footprints tells which pixels can differ.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace moonharbor::engine {

struct Footprint {
    Rect bounds;                     // pixels
    std::size_t digest = 0;          // of everything else that decides the shape's look but its halvings
    std::weak_ptr<Texture> texture;  // keeps the address in the digest from being reused
    int halvings = 0;  // of the copy it is drawn from, which a later shape in the frame can change
};

/// Rectangles of whole pixels, apart from each other, around everything that differs between two frames; none
/// when they are the same. Changes far apart get rectangles of their own, up to a few.
std::vector<Rect> changedAreas(std::span<const Footprint> before, std::span<const Footprint> after);

}  // namespace moonharbor::engine
