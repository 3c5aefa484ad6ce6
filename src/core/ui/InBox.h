// Shows a server's message, or another text from outside, in a box of several lines: set smaller when it is
// taller than the box, never below the least size that the art allows where a text's size is free, and past
// that cut with "…" after the last line that fits.
#pragma once

#include <string_view>

#include "core/ui/Label.h"

namespace moonharbor {

/// In design pixels.
inline constexpr float kSmallestMessageSize = 28;

/// At the size the label's layout gives it or smaller. The label wraps at the box's width and takes the
/// height of its lines, which this returns.
float showInBox(Label& label, std::string_view text, Size box);

}  // namespace moonharbor
