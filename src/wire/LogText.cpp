#include "wire/LogText.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/core.h>

namespace moonharbor::wire {
namespace {

/// One character of well-formed UTF-8; a length of 0 when the text does not begin with one.
struct Character {
    char32_t point = 0;
    std::size_t length = 0;
};

/// The ranges of a sequence's first two bytes, which rule out overlong forms, surrogates and points past
/// U+10FFFF; every later byte is a plain continuation.
struct Form {
    unsigned first, last;
    std::size_t length;
    unsigned low, high;
};
constexpr Form kForms[] = {{0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
                           {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
                           {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
                           {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F}};

Character firstCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) -> unsigned {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    for (const Form& form : kForms) {
        if (lead < form.first || lead > form.last) continue;
        if (byte(1) < form.low || byte(1) > form.high) return {};
        char32_t point = lead & (0x7F >> form.length);
        for (std::size_t i = 1; i < form.length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) return {};
            point = point << 6 | (byte(i) & 0x3F);
        }
        return {point, form.length};
    }
    return {};
}

/// Controls, and what moves the following text to another line or turns its direction.
bool isEscaped(char32_t point, bool keepsTabs) {
    if (point == '\t') return !keepsTabs;
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x061C || point == 0x200E ||
           point == 0x200F || (point >= 0x2028 && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

using Spelling = std::array<char, 16>;

/// Writes \xff for a byte of its own, \u{202e} for a character.
std::string_view spellCode(Spelling& spelling, bool isByte, unsigned code) {
    char* end = std::copy_n(isByte ? "\\x" : "\\u{", isByte ? 2 : 3, spelling.data());
    if (isByte && code < 0x10) *end++ = '0';
    end = std::to_chars(end, spelling.data() + spelling.size(), code, 16).ptr;
    if (!isByte) *end++ = '}';
    return {spelling.data(), static_cast<std::size_t>(end - spelling.data())};
}

/// How the text's first character, or its first byte when that begins no character, is written; `length`
/// is set to the bytes it stands for.
std::string_view spellFirst(std::string_view text, bool keepsTabs, Spelling& spelling, std::size_t& length) {
    const Character character = firstCharacter(text);
    length = character.length ? character.length : 1;
    if (!character.length) return spellCode(spelling, true, static_cast<unsigned char>(text[0]));
    if (!isEscaped(character.point, keepsTabs)) return text.substr(0, length);
    switch (character.point) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return spellCode(spelling, character.point < 0x80, character.point);
    }
}

std::string escaped(std::string_view text, std::size_t room, bool keepsTabs) {
    std::string line;
    line.reserve(std::min(text.size(), room));
    Spelling spelling;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        const std::string_view piece = spellFirst(text.substr(at), keepsTabs, spelling, length);
        if (line.size() + piece.size() > room) break;
        line += piece;
        at += length;
    }
    if (at < text.size()) line += fmt::format("…({} bytes)", text.size());
    return line;
}

}  // namespace

std::string loggable(std::string_view text) {
    return escaped(text, kLoggedBytes, false);
}

std::string loggableLine(std::string_view line) {
    return escaped(line, kLoggedLineBytes, true);
}

}  // namespace moonharbor::wire
