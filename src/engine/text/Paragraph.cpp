#include "engine/text/Paragraph.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Ellipsis.h"
#include "engine/text/TextLayout.h"

namespace moonharbor::engine {
namespace {

float heightOf(std::size_t lines, float fontSize) {
    return static_cast<float>(lines) * fontSize * kLineHeight;
}

float heightAt(std::u32string_view text, float fontSize, float width) {
    return heightOf(lineStarts(text, {fontSize, {width, 0}}).size(), fontSize);
}

/// The text up to the last line that fits `box` at `fontSize`, which ends with "…".
FittedText cutToFit(std::u32string_view text, float fontSize, Size box) {
    const std::vector<std::size_t> starts = lineStarts(text, {fontSize, {box.width, 0}});
    const auto lines = std::clamp<std::size_t>(static_cast<std::size_t>(box.height / heightOf(1, fontSize)),
                                               1, starts.size());
    const std::size_t last = starts[lines - 1];
    std::u32string_view line = text.substr(last, lines < starts.size() ? starts[lines] - last : text.npos);
    while (!line.empty() && (line.back() == U' ' || line.back() == U'\n' || line.back() == U'\r'))
        line.remove_suffix(1);

    std::u32string cut(text.substr(0, last));
    cut += ellipsized(std::u32string(line) + U'…', fontSize, box.width);
    return {std::move(cut), fontSize, heightOf(lines, fontSize)};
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
