#include "engine/text/ShapedText.h"

#include <algorithm>

#include <hb.h>

#include "engine/text/Emoji.h"

namespace moonharbor::engine {
namespace {

using Text = std::u32string_view;

/// A longer run of marks or selectors goes on as clusters of its own, which bounds the work on any one.
constexpr std::size_t kMostInCluster = 32;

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
/// zero-width joiners.
std::size_t clusterEnd(Text text, std::size_t start) {
    const char32_t base = text[start];
    std::size_t end = start + 1;
    if (extends(base)) return end;
    if (isRegional(base) && end < text.size() && isRegional(text[end])) ++end;
    const std::size_t limit = std::min(text.size(), start + kMostInCluster);
    while (end < limit && extends(text[end])) {
        const bool joins = text[end] == kJoiner && end + 1 < limit && emoji::isPictographic(base) &&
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

struct Cluster {
    std::size_t start;
    std::size_t end;
    std::uint32_t face;
};

}  // namespace

ShapedText ShapedText::of(Text text) {
    Font& font = Font::getInstance();
    ShapedText shaped{{}, std::vector<float>(text.size()), std::vector<bool>(text.size())};
    std::vector<Cluster> clusters;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = clusterEnd(text, start);
        clusters.push_back({start, end, faceFor(font, text.substr(start, end - start))});
        shaped.startsCluster[start] = true;
        start = end;
    }

    for (auto cluster = clusters.begin(); cluster != clusters.end();) {
        if (cluster->face == 0) {
            for (std::size_t i = cluster->start; i < cluster->end; ++i) {
                shaped.advances[i] = font.advance(text[i]);
                if (const auto id = font.glyphOf(text[i]))
                    shaped.glyphs.push_back({*id, i, shaped.advances[i]});
            }
            ++cluster;
            continue;
        }
        const auto run =
            std::find_if(cluster, clusters.end(), [&](const Cluster& c) { return c.face != cluster->face; });
        const std::size_t first = shaped.glyphs.size();
        font.shape(text, cluster->start, std::prev(run)->end, cluster->face, shaped.glyphs);
        for (std::size_t i = first; i < shaped.glyphs.size(); ++i)
            shaped.advances[shaped.glyphs[i].cluster] += shaped.glyphs[i].advance;
        cluster = run;
    }
    return shaped;
}

}  // namespace moonharbor::engine
