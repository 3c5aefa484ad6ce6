#include "core/ui/Markup.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace moonharbor::Markup {

std::optional<Color> parseColor(const std::string& text) {
    unsigned r = 0;
    unsigned g = 0;
    unsigned b = 0;
    if (std::sscanf(text.c_str(), "%4u ,%4u ,%4u", &r, &g, &b) != 3 || (r | g | b) > 255) return std::nullopt;
    return Color::fromHex(r << 16 | g << 8 | b);
}

std::optional<float> parsePositive(const std::string& text) {
    const float value = std::strtof(text.c_str(), nullptr);
    return value > 0 && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace moonharbor::Markup
