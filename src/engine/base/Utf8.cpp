/*
 * Converts one character at a time, and neither direction fails: surrogates and values above
 * 0x10FFFF become kReplacement both ways. Decoding ends because each step takes at least one byte.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace moonharbor::utf8 {
namespace {

/// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

char32_t takeCharacter(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes. A single one bit marks a
    // continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the view and begins the next character: E2 41 gives
        // a replacement, then "A".
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
        c = c << 6 | (bytes.front() & 0x3F);
        bytes.remove_prefix(1);
    }
    // Refuses overlong forms too: C0 80 yields 0, which is below 0x80.
    return c >= kFirstOfLength[length - 1] && isScalar(c) ? c : kReplacement;
}

}  // namespace

std::u32string decode(std::string_view bytes) {
    std::u32string characters;
    while (!bytes.empty())
        characters += takeCharacter(bytes);
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t c : characters) {
        if (!isScalar(c)) c = kReplacement;
        // Stops at 0 at the latest, as the first entry is 0. U+20AC stops at 2 and becomes E2 82
        // AC.
        int trailing = 3;
        while (c < kFirstOfLength[trailing])
            --trailing;
        bytes += static_cast<char>(kLeads[trailing] | c >> (6 * trailing));
        while (trailing-- > 0)
            bytes += static_cast<char>(0x80 | (c >> (6 * trailing) & 0x3F));
    }
    return bytes;
}

}  // namespace moonharbor::utf8
