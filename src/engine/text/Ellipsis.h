// Cuts a one-line text that is wider than its place after the last whole cluster that fits, and marks the cut
// with "…".
#pragma once

#include <string>
#include <string_view>

namespace moonharbor::engine {

/// The text itself when it fits `width` at `fontSize`, in design units.
std::u32string ellipsized(std::u32string_view text, float fontSize, float width);

}  // namespace moonharbor::engine
