#include "wire/LogText.h"

#include <fmt/core.h>

namespace moonharbor::wire {
namespace {

/// The length of a UTF-8 sequence that escapes as one character, or 0: C1 controls and the characters that
/// override or isolate the direction of what follows them.
std::size_t escapedSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return 2;
    if (byte(0) == 0xE2 && byte(1) == 0x80 && byte(2) >= 0xAA && byte(2) <= 0xAE) return 3;
    if (byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9) return 3;
    return 0;
}

char32_t decoded(std::string_view sequence) {
    if (sequence.size() == 2) return (sequence[0] & 0x1F) << 6 | (sequence[1] & 0x3F);
    return (sequence[0] & 0x0F) << 12 | (sequence[1] & 0x3F) << 6 | (sequence[2] & 0x3F);
}

void appendEscaped(std::string& line, char c) {
    switch (c) {
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        case '\t': line += "\\t"; break;
        default: line += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    }
}

/// Where to cut a text of more than `kLoggedBytes`: before a character's first byte.
std::size_t cutAt(std::string_view text) {
    std::size_t end = kLoggedBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

}  // namespace

std::string loggable(std::string_view text) {
    const bool cut = text.size() > kLoggedBytes;
    const std::string_view kept = cut ? text.substr(0, cutAt(text)) : text;
    std::string line;
    line.reserve(kept.size());
    for (std::size_t i = 0; i < kept.size();) {
        const char c = kept[i];
        if (const std::size_t length = escapedSequence(kept.substr(i))) {
            line += fmt::format("\\u{{{:x}}}", static_cast<std::uint32_t>(decoded(kept.substr(i, length))));
            i += length;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            appendEscaped(line, c);
        } else {
            line += c;
        }
        ++i;
    }
    if (cut) line += fmt::format("…({} bytes)", text.size());
    return line;
}

}  // namespace moonharbor::wire
