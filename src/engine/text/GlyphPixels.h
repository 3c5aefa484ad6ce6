// The steps that turn a font's picture of a glyph into the raster that the atlas keeps.
#pragma once

#include "engine/render/Bitmap.h"

namespace moonharbor::engine {

/// White at the given coverage, premultiplied.
Color coverage(int value);

/// Averages each pixel's alpha over a box that reaches this far on either side, as coverage.
Bitmap boxBlur(const Bitmap& source, int reachX, int reachY);

/// Scales premultiplied pixels to another size: each pixel averages what it covers, or blends its nearest
/// four when enlarged.
Bitmap resized(const Bitmap& source, int width, int height);

/// The picture within a transparent border.
Bitmap framed(const Bitmap& source, int border);

/// The alpha of a picture as coverage, grown by `stroke` pixels on every side, within a transparent border.
Bitmap silhouetteOf(const Bitmap& source, float stroke, int border);

}  // namespace moonharbor::engine
