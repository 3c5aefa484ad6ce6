// The game's one typeface, Noto Sans CJK SC Bold: its metrics, and its glyphs as coverage pictures.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/Service.h"
#include "engine/render/Bitmap.h"

namespace moonharbor::engine {

/// How a glyph is rasterised, in pixels.
struct GlyphStyle {
    float size = 0;
    float stroke = 0;  // grows the shape by this much on every side
    int blur = 0;

    friend bool operator==(const GlyphStyle&, const GlyphStyle&) = default;
};

class Font : public Service<Font> {
public:
    struct Raster {
        Bitmap bitmap;  // white, with a transparent border
        Vec2 bearing;   // from the pen to its bottom-left corner
    };

    /// Throws when the typeface is not installed.
    Font();
    ~Font();

    /// As a multiple of the font size.
    float advance(char32_t character);
    Raster rasterize(char32_t character, const GlyphStyle& style);

private:
    struct Face;

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace moonharbor::engine
