// The attribute values that both rich texts understand.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"

namespace moonharbor::Markup {

/// "r,g,b", each 0 to 255; absent for anything else.
std::optional<Color> parseColor(const std::string& text);

/// A font size or a scale; absent unless it is a number above 0.
std::optional<float> parsePositive(const std::string& text);

}  // namespace moonharbor::Markup
