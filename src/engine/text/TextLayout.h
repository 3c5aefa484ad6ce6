// Breaks a text into lines and places its characters, in design units.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/Font.h"
#include "engine/text/ShapedText.h"

namespace moonharbor::engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// As a multiple of the font size.
inline constexpr float kLineHeight = 1.25f;

struct TextFormat {
    float fontSize = 0;
    Size box;  // a side of 0 follows the text
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
};

struct TextLayout {
    struct Letter {
        char32_t character;  // the first of its cluster
        Vec2 pen;            // on the baseline, from the bottom-left of the box
        GlyphId glyph;
    };

    Size size;
    std::vector<Letter> letters;

    static TextLayout of(std::u32string_view text, const TextFormat& format);
};

/// Where each line of `text` begins, in characters, as TextLayout::of breaks it at `format`'s size and width.
std::vector<std::size_t> lineStarts(std::u32string_view text, const TextFormat& format);

/// The width of `text` on one line.
float measureText(std::u32string_view text, float fontSize);

/// How many characters of a text without line ends go on a line of `width`; at least one cluster. Latin words
/// and clusters stay whole, closing punctuation never starts a line and opening punctuation never ends one.
std::size_t fitLine(std::u32string_view text, float fontSize, float width);

/// As fitLine, for the characters of `text` from `start` on, which `shaped` shaped whole: a text cut into
/// many lines is shaped once, not once a line.
std::size_t fitLine(std::u32string_view text, const ShapedText& shaped, std::size_t start, float fontSize,
                    float width);

}  // namespace moonharbor::engine
