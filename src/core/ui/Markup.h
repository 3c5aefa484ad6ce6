// The attribute values that both rich texts understand, and the bare words of a markup.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"

namespace moonharbor::Markup {

/// "r,g,b", each 0 to 255; absent for anything else.
std::optional<Color> parseColor(const std::string& text);

/// A font size or a scale; absent unless it is a number above 0.
std::optional<float> parsePositive(const std::string& text);

/// The text runs in document order, with tags dropped and entities decoded.
std::string plainText(const std::string& markup);

}  // namespace moonharbor::Markup
