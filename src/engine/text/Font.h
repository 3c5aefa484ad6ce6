// The game's typeface, Noto Sans CJK SC Bold, and the installed fonts that stand in for it where it lacks a
// character: their metrics, their shaping, and their glyphs as pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Bitmap.h"

namespace moonharbor::engine {

/// How a glyph is rasterised, in pixels.
struct GlyphStyle {
    float size = 0;
    float stroke = 0;  // grows the shape by this much on every side
    int blur = 0;
    bool silhouette = false;  // a glyph in colour as white coverage, for outlines and shadows

    friend bool operator==(const GlyphStyle&, const GlyphStyle&) = default;
};

/// A glyph of one of the fonts. Face 0 is the typeface.
struct GlyphId {
    std::uint32_t face = 0;
    std::uint32_t index = 0;  // 0, for a character that the face lacks, is its crossed box

    friend bool operator==(const GlyphId&, const GlyphId&) = default;
};

/// A glyph placed by shaping, in font sizes.
struct ShapedGlyph {
    GlyphId id;
    std::size_t cluster = 0;  // the text's first character that it draws
    float advance = 0;
    Vec2 offset;  // from the pen
};

class Font : public Service<Font> {
public:
    struct Raster {
        Bitmap bitmap;  // white, with a transparent border; or premultiplied colour
        Vec2 bearing;   // from the pen to its bottom-left corner
        bool colored = false;
    };

    /// Throws when the typeface is not installed.
    Font();
    ~Font();

    /// Controls, direction marks and overrides, joiners, selectors and every other character that Unicode
    /// says to ignore by default: they draw nothing and take no room, whichever font would have them.
    static bool isInvisible(char32_t character);

    /// The typeface's; invisible characters have none.
    float advance(char32_t character);
    std::optional<GlyphId> glyphOf(char32_t character);
    bool draws(char32_t character);

    /// The face of the first font in fontconfig's order that has the characters of a cluster; 0 when that is
    /// the typeface or none has them. The answer is remembered for the characters searched for.
    std::uint32_t fallbackFor(std::u32string_view cluster, bool emoji);

    /// What the fonts have been asked so far: a remembered fallback spares a search, and a text is shaped
    /// once however many lines it takes.
    struct Work {
        std::size_t searches = 0;  // of the installed fonts, for a fallback
        std::size_t shapings = 0;  // runs of text shaped in a fallback
    };
    const Work& getWork() const { return work_; }

    /// Appends the glyphs of text[start, end) in `face`, shaped in the context of the whole text, left to
    /// right in the text's order.
    void shape(std::u32string_view text, std::size_t start, std::size_t end, std::uint32_t face,
               std::vector<ShapedGlyph>& glyphs);

    /// The pages of the font files read so far stop counting as the process's memory; a glyph drawn later
    /// reads them again. Each new name may touch more of them, so without this an evening would hold most of
    /// the typeface's twenty megabytes.
    void letGoOfFilePages() const;

    bool isColored(std::uint32_t face) const;
    Raster rasterize(GlyphId glyph, const GlyphStyle& style);

private:
    struct Faces;

    struct Character {
        float advance = 0;  // as a multiple of the font size
        std::uint32_t index = 0;
    };

    const Character& characterOf(char32_t character);

    std::unique_ptr<Faces> faces_;
    Work work_;
    std::unordered_map<char32_t, Character> characters_;  // of the typeface; forgotten when it grows large
};

}  // namespace moonharbor::engine
