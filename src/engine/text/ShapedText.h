// A text as glyphs. What the typeface draws stays one glyph to a character, placed by its advance; a cluster
// that it cannot draw (an emoji or a sequence of them, another script) is shaped in the first font that has
// it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace moonharbor::engine {

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;  // in the text's order
    std::vector<float> advances;      // of each character, in font sizes: its cluster's on its first, 0 after
    std::vector<bool> startsCluster;  // of each character; lines break only there

    static ShapedText of(std::u32string_view text);
};

}  // namespace moonharbor::engine
