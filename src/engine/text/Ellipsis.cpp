/*
 * Adds up the shaped advances, gathers the cluster ends that leave room for the mark, and steps
 * back through them until the cut text, measured afresh, fits.
 */
#include "engine/text/Ellipsis.h"

#include "engine/text/Graphemes.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"

namespace moonharbor::engine {
namespace {

constexpr std::u32string_view kEllipsis = U"…";

// Drops the spaces before the cut, so "Go now" cut after three characters gives "Go…".
std::u32string cutAt(std::u32string_view text, std::size_t end) {
    while (end > 0 && text[end - 1] == U' ')
        --end;
    return std::u32string(text.substr(0, end)) += kEllipsis;
}

}  // namespace

std::u32string ellipsized(std::u32string_view text, float fontSize, float width) {
    const ShapedText shaped = ShapedText::of(text);
    float used = 0;
    for (const float advance : shaped.advances)
        used += advance * fontSize;
    if (used <= width) return std::u32string(text);

    // Clusters that the shaper joins may be cut apart here, so what is kept is measured again.
    const float room = width - measureText(kEllipsis, fontSize);
    std::vector<std::size_t> ends;
    used = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = graphemes::next(text, start);
        for (std::size_t i = start; i < end; ++i)
            used += shaped.advances[i] * fontSize;
        // With 80 of room and clusters 30 wide, the ends after 30 and 60 are kept and 90 stops the
        // search.
        if (used > room) break;
        ends.push_back(end);
        start = end;
    }
    while (!ends.empty()) {
        std::u32string kept = cutAt(text, ends.back());
        if (measureText(kept, fontSize) <= width) return kept;
        ends.pop_back();
    }
    // Not even one cluster fits beside the mark, which is returned even if it is itself wider than
    // `width`.
    return std::u32string(kEllipsis);
}

}  // namespace moonharbor::engine
