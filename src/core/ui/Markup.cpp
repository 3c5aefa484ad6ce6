/*
 * Turns attribute text into checked values and reduces markup to its words. The parsers answer
 * with an empty optional for a bad value, so a caller can fall back with `value_or`. The words
 * come from a Gumbo parse tree walked depth first, which gives document order.
 */
#include "core/ui/Markup.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <gumbo.h>

namespace moonharbor::Markup {

namespace {

void appendText(const GumboNode& node, std::string& text) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) text += node.v.text.text;
    if (node.type != GUMBO_NODE_ELEMENT) return;
    const GumboVector& children = node.v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        appendText(*static_cast<const GumboNode*>(children.data[i]), text);
    }
}

}  // namespace

std::optional<Color> parseColor(const std::string& text) {
    unsigned r = 0;
    unsigned g = 0;
    unsigned b = 0;
    // The OR of the three exceeds 255 exactly when one of them does. Reading up to four digits
    // lets a last number such as 2550 show as too large instead of passing as 255.
    if (std::sscanf(text.c_str(), "%4u ,%4u ,%4u", &r, &g, &b) != 3 || (r | g | b) > 255) return std::nullopt;
    return Color::fromHex(r << 16 | g << 8 | b);
}

std::optional<float> parsePositive(const std::string& text) {
    const float value = std::strtof(text.c_str(), nullptr);
    // Text that is no number reads as 0 and an overflow as infinity, and both are refused; NaN
    // fails the comparison.
    return value > 0 && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::string plainText(const std::string& markup) {
    // Outside the body, the parser would drop leading spaces.
    const std::string html = "<body>" + markup;
    const auto destroy = [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> document(gumbo_parse(html.c_str()), destroy);
    std::string text;
    appendText(*document->root, text);
    return text;
}

}  // namespace moonharbor::Markup
