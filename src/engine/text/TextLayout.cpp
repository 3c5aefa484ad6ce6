#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace moonharbor::engine {
namespace {

using Text = std::u32string_view;

constexpr Text kClosing = U"，。、；：？！）》〉】』」〕］｝”’…—～·％,.;:?!)]}%";
constexpr Text kOpening = U"（《〈【『「〔［｛“‘￥([{";

/// From the top of a line to its baseline, in font sizes: the em box is centred, with 0.88 of it above.
constexpr float kBaseline = (kLineHeight - 1) / 2 + 0.88f;

bool isWordCharacter(char32_t c) {
    return c > U' ' && c < 0x2000 && c != U'-' && c != U'/';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (kClosing.find(after) != Text::npos || kOpening.find(before) != Text::npos) return false;
    return !(isWordCharacter(before) && isWordCharacter(after));
}

void wrap(Text paragraph, const TextFormat& format, std::vector<Text>& lines) {
    do {
        const std::size_t count =
            format.box.width > 0 ? fitLine(paragraph, format.fontSize, format.box.width) : paragraph.size();
        Text line = paragraph.substr(0, count);
        paragraph.remove_prefix(count);
        while (!paragraph.empty() && line.ends_with(U' '))
            line.remove_suffix(1);
        lines.push_back(line);
    } while (!paragraph.empty());
}

std::vector<Text> breakIntoLines(Text text, const TextFormat& format) {
    std::vector<Text> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(U"\r\n"), text.size());
        wrap(text.substr(0, end), format, lines);
        text.remove_prefix(end);
        if (!text.empty()) text.remove_prefix(text.starts_with(U"\r\n") ? 2 : 1);
    }
    return lines;
}

/// Both alignments count start, middle, end.
float shareOf(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

float measureText(Text text, float fontSize) {
    Font& font = Font::getInstance();
    float width = 0;
    for (const char32_t character : text)
        width += font.advance(character) * fontSize;
    return width;
}

std::size_t fitLine(Text text, float fontSize, float width) {
    constexpr float kSlack = 0.01f;
    Font& font = Font::getInstance();
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        used += font.advance(text[i]) * fontSize;
        if (i == 0 || text[i] == U' ') continue;  // spaces may hang over the edge
        if (mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        if (used > width + kSlack) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

TextLayout TextLayout::of(Text text, const TextFormat& format) {
    const std::vector<Text> lines = breakIntoLines(text, format);
    const float lineHeight = format.fontSize * kLineHeight;
    const float textHeight = lineHeight * static_cast<float>(lines.size());

    TextLayout layout{format.box};
    if (format.box.height <= 0) layout.size.height = textHeight;
    if (format.box.width <= 0) {
        for (const Text line : lines) {
            layout.size.width = std::max(layout.size.width, measureText(line, format.fontSize));
        }
    }

    Font& font = Font::getInstance();
    const float top = layout.size.height - (layout.size.height - textHeight) * shareOf(format.vertical);
    Vec2 pen{0, top - kBaseline * format.fontSize};
    for (const Text line : lines) {
        pen.x = (layout.size.width - measureText(line, format.fontSize)) * shareOf(format.horizontal);
        for (const char32_t character : line) {
            layout.letters.push_back({character, pen});
            pen.x += font.advance(character) * format.fontSize;
        }
        pen.y -= lineHeight;
    }
    return layout;
}

}  // namespace moonharbor::engine
