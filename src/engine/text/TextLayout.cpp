/*
 * Cuts a text at its line ends into paragraphs, shapes each paragraph once as a whole, then finds
 * its lines by adding up advances until the width is used. lineStarts and TextLayout::of share
 * breakIntoLines, so they agree on where lines begin. TextLayout::of then walks lines and glyphs
 * side by side and gives each glyph a pen position, with y growing upwards. Advances and offsets
 * are held per unit of font size and multiplied by the size where they are used.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/ShapedText.h"

namespace moonharbor::engine {
namespace {

using Text = std::u32string_view;

constexpr Text kClosing = U"，。、；：？！）》〉】』」〕］｝”’…—～·％,.;:?!)]}%";
constexpr Text kOpening = U"（《〈【『「〔［｛“‘￥([{";

/// From the top of a line to its baseline, in font sizes: the em box is centred, with 0.88 of it above.
constexpr float kBaseline = (kLineHeight - 1) / 2 + 0.88f;

// Digits and Latin, Greek and Cyrillic letters fall in this range and hold together; CJK
// ideographs lie above it, so a line may break between two of them.
bool isWordCharacter(char32_t c) {
    return c > U' ' && c < 0x2000 && c != U'-' && c != U'/';
}

// "a-b" may break on either side of the hyphen, "ab" nowhere. Closing and opening marks are tested
// first, so a space before ")" gives no break either.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (kClosing.find(after) != Text::npos || kOpening.find(before) != Text::npos) return false;
    return !(isWordCharacter(before) && isWordCharacter(after));
}

/// The characters [start, end) of a paragraph.
struct Line {
    std::size_t paragraph;
    std::size_t start;
    std::size_t end;
};

struct Lines {
    std::vector<Text> paragraphs;
    std::vector<ShapedText> shaped;  // of each paragraph
    std::vector<Line> lines;
};

float widthOf(const ShapedText& shaped, std::size_t start, std::size_t end, float fontSize) {
    float width = 0;
    for (std::size_t i = start; i < end; ++i)
        width += shaped.advances[i] * fontSize;
    return width;
}

/// As fitLine, for the characters of `text` from `start` on.
std::size_t fitFrom(Text text, const ShapedText& shaped, std::size_t start, float fontSize, float width) {
    // Sums of floats round, so a text in a box of just its measured width could otherwise come out
    // a hair too wide and wrap.
    constexpr float kSlack = 0.01f;
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        used += shaped.advances[i] * fontSize;
        // Spaces may hang over the edge.
        if (i == start || text[i] == U' ' || !shaped.startsCluster[i]) continue;
        // The break is noted before the width is tested, so one right before the overflowing
        // character counts. With advances of 1 and a width of 4, "ab cd" notes 3 at "c", overflows
        // at "d" and returns 3. Without a break the cut falls before the overflowing cluster,
        // never at 0, so callers that loop always advance.
        if (mayBreakBetween(text[i - 1], text[i])) lastBreak = i - start;
        if (used > width + kSlack) return lastBreak > 0 ? lastBreak : i - start;
    }
    return text.size() - start;
}

// Works on the paragraph added last, so both its text and its shape must be in `lines` already.
// The loop runs once even for an empty paragraph, which keeps blank lines.
void wrap(Lines& lines, const TextFormat& format) {
    const std::size_t paragraph = lines.shaped.size() - 1;
    const Text text = lines.paragraphs[paragraph];
    const ShapedText& shaped = lines.shaped[paragraph];
    std::size_t start = 0;
    do {
        const std::size_t next =
            start + (format.box.width > 0 ? fitFrom(text, shaped, start, format.fontSize, format.box.width)
                                          : text.size() - start);
        std::size_t end = next;
        // A wrapped line drops the spaces it ends with, so they don't shift centred or
        // right-aligned text; a paragraph's last line keeps them. "ab cd" cut at 3 gives [0, 2),
        // and the next line starts at 3.
        while (next < text.size() && end > start && text[end - 1] == U' ')
            --end;
        lines.lines.push_back({paragraph, start, end});
        start = next;
    } while (start < text.size());
}

// The paragraphs are views into `text`, which must outlive the result. "a\n" gives one line,
// "a\n\nb" three and an empty text none.
Lines breakIntoLines(Text text, const TextFormat& format) {
    Lines lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(U"\r\n"), text.size());
        lines.paragraphs.push_back(text.substr(0, end));
        lines.shaped.push_back(ShapedText::of(lines.paragraphs.back()));
        wrap(lines, format);
        text.remove_prefix(end);
        if (!text.empty()) text.remove_prefix(text.starts_with(U"\r\n") ? 2 : 1);
    }
    return lines;
}

/// Both alignments count start, middle, end.
float shareOf(auto alignment) {
    // 0, 1 and 2 become 0, 0.5 and 1, the part of the spare room that goes before the text.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

std::vector<std::size_t> lineStarts(Text text, const TextFormat& format) {
    const Lines broken = breakIntoLines(text, format);
    std::vector<std::size_t> starts;
    starts.reserve(broken.lines.size());
    for (const Line& line : broken.lines)
        starts.push_back(static_cast<std::size_t>(broken.paragraphs[line.paragraph].data() - text.data()) +
                         line.start);
    return starts;
}

float measureText(Text text, float fontSize) {
    return widthOf(ShapedText::of(text), 0, text.size(), fontSize);
}

std::size_t fitLine(Text text, float fontSize, float width) {
    return fitFrom(text, ShapedText::of(text), 0, fontSize, width);
}

std::size_t fitLine(Text text, const ShapedText& shaped, std::size_t start, float fontSize, float width) {
    return fitFrom(text, shaped, start, fontSize, width);
}

TextLayout TextLayout::of(Text text, const TextFormat& format) {
    const Lines broken = breakIntoLines(text, format);
    const float lineHeight = format.fontSize * kLineHeight;
    const float textHeight = lineHeight * static_cast<float>(broken.lines.size());
    const auto widthOfLine = [&](const Line& line) {
        return widthOf(broken.shaped[line.paragraph], line.start, line.end, format.fontSize);
    };

    TextLayout layout{format.box};
    if (format.box.height <= 0) layout.size.height = textHeight;
    if (format.box.width <= 0) {
        for (const Line& line : broken.lines)
            layout.size.width = std::max(layout.size.width, widthOfLine(line));
    }

    // A box 100 high with 50 of text in the middle puts the top at 75. Text taller than its box
    // makes the spare room negative and, in the middle, sticks out equally above and below.
    const float top = layout.size.height - (layout.size.height - textHeight) * shareOf(format.vertical);
    Vec2 pen{0, top - kBaseline * format.fontSize};
    // The lines of a paragraph follow one another, so its glyphs are walked once for all of them.
    auto glyph = broken.shaped.empty() ? std::vector<ShapedGlyph>::const_iterator{}
                                       : broken.shaped.front().glyphs.begin();
    for (auto line = broken.lines.begin(); line != broken.lines.end(); ++line) {
        const Text paragraph = broken.paragraphs[line->paragraph];
        const ShapedText& shaped = broken.shaped[line->paragraph];
        if (line != broken.lines.begin() && std::prev(line)->paragraph != line->paragraph)
            glyph = shaped.glyphs.begin();
        // What a line leaves out, the spaces it ends with, is passed over.
        while (glyph != shaped.glyphs.end() && glyph->cluster < line->start)
            ++glyph;
        pen.x = (layout.size.width - widthOfLine(*line)) * shareOf(format.horizontal);
        for (std::size_t i = line->start; i < line->end; ++i) {
            // A character without a glyph of its own still moves the pen by its advance. One with
            // several glyphs adds a letter for each. The walk relies on glyphs in ascending order
            // of cluster.
            if (glyph == shaped.glyphs.end() || glyph->cluster != i)
                pen.x += shaped.advances[i] * format.fontSize;
            for (; glyph != shaped.glyphs.end() && glyph->cluster == i; ++glyph) {
                layout.letters.push_back({paragraph[i], pen + glyph->offset * format.fontSize, glyph->id});
                pen.x += glyph->advance * format.fontSize;
            }
        }
        pen.y -= lineHeight;
    }
    return layout;
}

}  // namespace moonharbor::engine
