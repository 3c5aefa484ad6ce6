#include "engine/text/ShapedText.h"

#include <algorithm>

#include <hb.h>

#include "engine/text/Emoji.h"
#include "engine/text/ShownText.h"

namespace moonharbor::engine {
namespace {

using Text = std::u32string_view;

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kAsText = 0xFE0E;
constexpr char32_t kAsEmoji = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool isRegional(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool isSkinTone(char32_t c) {
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

bool isTag(char32_t c) {
    return c >= 0xE0020 && c <= 0xE007F;
}

bool isMark(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        default: return false;
    }
}

/// Whether a character belongs to the cluster before it.
bool extends(char32_t c) {
    return c == kJoiner || isSkinTone(c) || isTag(c) || (c >= 0x300 && isMark(c));
}

/// A base with its marks, selectors, skin tones and tags; two regional indicators; pictographs joined by
/// zero-width joiners. Marks with no base before them are a cluster of their own.
std::size_t clusterEnd(Text text, std::size_t start) {
    const char32_t base = text[start];
    std::size_t end = start + 1;
    if (isRegional(base) && end < text.size() && isRegional(text[end])) ++end;
    const bool pictographic = emoji::isPictographic(base);
    while (end < text.size() && extends(text[end])) {
        const bool joins = text[end] == kJoiner && end + 1 < text.size() && pictographic &&
                           emoji::isPictographic(text[end + 1]);
        end += joins ? 2 : 1;
    }
    return end;
}

/// Whether the cluster asks to be one picture in colour, whatever its base.
bool asksForEmoji(Text cluster) {
    if (extends(cluster.front())) return false;
    if (isRegional(cluster.front())) return true;
    for (std::size_t i = 1; i < cluster.size(); ++i) {
        const char32_t c = cluster[i];
        if (c == kAsEmoji || c == kKeycap || isSkinTone(c) || isTag(c) ||
            (c == kJoiner && i + 1 < cluster.size()))
            return true;
    }
    return false;
}

/// 0 for the typeface, one glyph to a character.
std::uint32_t faceFor(Font& font, Text cluster) {
    const bool asks = asksForEmoji(cluster);
    if (!asks && std::ranges::all_of(cluster, [&](char32_t c) { return font.draws(c); })) return 0;
    const bool emoji =
        asks || (emoji::presentsAsEmoji(cluster.front()) && cluster.find(kAsText) == Text::npos);
    return font.fallbackFor(cluster, emoji);
}

/// Clusters [start, drawn) of one fallback face, to be shaped together.
struct Run {
    std::size_t start = 0;
    std::size_t drawn = 0;
    std::uint32_t face = 0;
};

}  // namespace

ShapedText ShapedText::of(Text text) {
    Font& font = Font::getInstance();
    ShapedText shaped{{}, std::vector<float>(text.size()), std::vector<bool>(text.size())};
    Run run;
    const auto shapeRun = [&] {
        if (run.face == 0) return;
        const std::size_t first = shaped.glyphs.size();
        font.shape(text, run.start, run.drawn, run.face, shaped.glyphs);
        for (std::size_t i = first; i < shaped.glyphs.size(); ++i)
            shaped.advances[shaped.glyphs[i].cluster] += shaped.glyphs[i].advance;
        run.face = 0;
    };

    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = clusterEnd(text, start);
        // Of a longer cluster only the characters that a shown text keeps are drawn, even where no caller
        // bounded the text: the rest of a run of marks, however long, draws nothing and takes no room.
        const std::size_t drawn = std::min(end, start + kCharactersPerCluster);
        shaped.startsCluster[start] = true;
        const std::uint32_t face = faceFor(font, text.substr(start, drawn - start));
        // A run goes on over clusters of its face that follow one another in what is drawn.
        if (face != run.face || start != run.drawn) shapeRun();
        if (face == 0) {
            for (std::size_t i = start; i < drawn; ++i) {
                shaped.advances[i] = font.advance(text[i]);
                if (const auto id = font.glyphOf(text[i]))
                    shaped.glyphs.push_back({*id, i, shaped.advances[i]});
            }
        } else {
            if (run.face == 0) run = {start, drawn, face};
            run.drawn = drawn;
        }
        if (drawn != end) shapeRun();
        start = end;
    }
    shapeRun();
    return shaped;
}

}  // namespace moonharbor::engine
