#include "engine/text/Paragraph.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Ellipsis.h"
#include "engine/text/Graphemes.h"
#include "engine/text/TextLayout.h"

namespace moonharbor::engine {
namespace {

float heightOf(std::size_t lines, float fontSize) {
    return fontSize * kLineHeight * static_cast<float>(lines);  // in a layout's order, so that the two agree
}

float heightAt(std::u32string_view text, float fontSize, float width) {
    return heightOf(lineStarts(text, {fontSize, {width, 0}}).size(), fontSize);
}

/// How many of `lines` lines fit `height`; at least one.
std::size_t linesIn(float height, float fontSize, std::size_t lines) {
    const float fitting = std::floor(height / heightOf(1, fontSize));
    if (!(fitting >= 1)) return std::min<std::size_t>(1, lines);
    return fitting >= static_cast<float>(lines) ? lines : static_cast<std::size_t>(fitting);
}

std::u32string_view withoutTrailingBlanks(std::u32string_view line) {
    while (!line.empty() && (line.back() == U' ' || line.back() == U'\n' || line.back() == U'\r'))
        line.remove_suffix(1);
    return line;
}

/// The text up to the last line that fits `box` at `fontSize`, which ends with "…".
FittedText cutToFit(std::u32string_view text, float fontSize, Size box) {
    const TextFormat format{fontSize, {box.width, 0}};
    const std::vector<std::size_t> starts = lineStarts(text, format);
    const std::size_t lines = linesIn(box.height, fontSize, starts.size());
    if (lines == 0) return {std::u32string(text), fontSize, 0};
    const std::size_t last = starts[lines - 1];
    std::u32string_view line =
        withoutTrailingBlanks(text.substr(last, lines < starts.size() ? starts[lines] - last : text.npos));

    const std::u32string_view kept = text.substr(0, last);
    std::u32string cut = std::u32string(kept) + ellipsized(std::u32string(line) + U'…', fontSize, box.width);
    // Shaped beside the lines before it, the last line may come out wider than on its own; shorter, it may
    // join the line before.
    std::size_t shown = lineStarts(cut, format).size();
    while (!line.empty() && shown > lines) {
        line = withoutTrailingBlanks(line.substr(0, graphemes::previous(line, line.size())));
        cut = std::u32string(kept) + std::u32string(line) + U'…';
        shown = lineStarts(cut, format).size();
    }
    return {std::move(cut), fontSize, heightOf(shown, fontSize)};
}

}  // namespace

FittedText fitParagraph(std::u32string_view text, float fontSize, float smallest, Size box) {
    const auto height = [&](float size) { return heightAt(text, size, box.width); };
    if (const float full = height(fontSize); full <= box.height)
        return {std::u32string(text), fontSize, full};

    // The largest size that fits is found by halving between one that fits and one that does not.
    float low = std::min(std::ceil(smallest), fontSize);
    if (low == fontSize || height(low) > box.height) return cutToFit(text, low, box);
    float high = fontSize;
    while (high - low > 1) {
        const float middle = std::floor((low + high) / 2);
        (height(middle) <= box.height ? low : high) = middle;
    }
    return {std::u32string(text), low, height(low)};
}

}  // namespace moonharbor::engine
