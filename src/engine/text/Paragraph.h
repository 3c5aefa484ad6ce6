// Fits a text of several lines, such as a server's notice, into a box: at the largest size, down to a least
// one, at which its lines are not taller than the box, or else at the least size, cut after the last line
// that fits with "…".
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace moonharbor::engine {

struct FittedText {
    std::u32string text;
    float fontSize = 0;
    float height = 0;  // of its lines, in design units
};

/// Sizes are whole design units from `smallest` to `fontSize`; a box too low for a line still gets one.
FittedText fitParagraph(std::u32string_view text, float fontSize, float smallest, Size box);

}  // namespace moonharbor::engine
