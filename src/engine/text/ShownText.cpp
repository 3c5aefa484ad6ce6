#include "engine/text/ShownText.h"

#include <algorithm>

#include <utf8proc.h>

#include "engine/base/Utf8.h"
#include "engine/text/Graphemes.h"

namespace moonharbor::engine {
namespace {

constexpr char32_t kEllipsis = U'…';
constexpr std::size_t kMostBytesPerCharacter = 4;

bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029 || c == 0x85;
}

/// Characters that change how the text around them is ordered or read, rather than showing anything.
bool isDirectionControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isMark(char32_t c) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_MC:
        case UTF8PROC_CATEGORY_ME: return true;
        default: return false;
    }
}

/// The leading bytes that can hold `clusters` clusters, ending on a character's first byte.
std::string_view readable(std::string_view bytes, std::size_t clusters) {
    const std::size_t most = clusters * kCharactersPerCluster * kMostBytesPerCharacter;
    if (bytes.size() <= most) return bytes;
    std::size_t end = most;
    for (int back = 0; back < 3 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80; ++back)
        --end;
    return bytes.substr(0, end);
}

/// Drops what a place must not draw, controls and direction overrides, and the line breaks that would make
/// more than `lines` lines or more than one blank line in a row. A dropped break, like a tab, leaves one
/// space between words.
std::u32string withoutControls(std::u32string_view text, std::size_t lines) {
    std::u32string kept;
    kept.reserve(text.size());
    std::size_t breaks = lines > 0 ? lines - 1 : 0;  // still to keep
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n' && i > 0 && text[i - 1] == U'\r') continue;
        if (isLineBreak(c) && breaks > 0 && !kept.empty() && !kept.ends_with(U"\n\n")) {
            kept += U'\n';
            --breaks;
        } else if (isLineBreak(c) || c == U'\t') {
            if (!kept.empty() && kept.back() != U' ' && kept.back() != U'\n') kept += U' ';
        } else if (!isControl(c) && !isDirectionControl(c)) {
            kept += c;
        }
    }
    return kept;
}

/// Takes off the spaces and line breaks at either end.
void trim(std::u32string& text) {
    constexpr std::u32string_view kBlank = U" \n";
    text.erase(std::min(text.find_last_not_of(kBlank) + 1, text.size()));
    text.erase(0, std::min(text.find_first_not_of(kBlank), text.size()));
}

/// Appends a cluster with at most its first few marks and characters.
void appendBounded(std::u32string& shown, std::u32string_view cluster) {
    std::size_t marks = 0;
    std::size_t characters = 0;
    for (const char32_t c : cluster) {
        if (characters == kCharactersPerCluster) return;
        if (isMark(c) && ++marks > kMarksPerCluster) continue;
        shown += c;
        ++characters;
    }
}

}  // namespace

std::string shownText(std::string_view bytes, const TextBounds& bounds) {
    const std::string_view read = readable(bytes, bounds.clusters);
    const std::u32string text = withoutControls(utf8::decode(read), bounds.lines);

    std::u32string shown;
    std::size_t start = 0;
    for (std::size_t clusters = 0; start < text.size() && clusters < bounds.clusters; ++clusters) {
        const std::size_t end = graphemes::next(text, start);
        appendBounded(shown, std::u32string_view(text).substr(start, end - start));
        start = end;
    }
    trim(shown);
    if (start < text.size() || read.size() < bytes.size()) shown += kEllipsis;
    return utf8::encode(shown);
}

}  // namespace moonharbor::engine
