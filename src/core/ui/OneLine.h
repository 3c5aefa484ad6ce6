// Shows a player's name, or another text from outside, on the one line of a label's text box: set smaller
// when it is too wide, but never below a size that still reads, and past that cut with "…".
#pragma once

#include <string_view>

#include "core/ui/Label.h"

namespace moonharbor {

/// Of the size the label's layout gives it.
inline constexpr float kSmallestShare = 0.8f;

/// `margin` is kept clear within the box's width, in design pixels.
void showOnOneLine(Label& label, std::string_view text, float margin = 0);

}  // namespace moonharbor
