// Names that a server passing names on unchecked could send: each of the four kinds fills 300 KB.
#pragma once

#include <string>
#include <string_view>

namespace moonharbor::test {

inline constexpr std::size_t kHostileNameBytes = 300'000;

/// Stacked marks, bad bytes, line breaks with direction overrides, and one letter repeated, by `seat` % 4.
inline std::string hostileName(int seat) {
    const auto filled = [](std::string_view start, std::string_view piece) {
        std::string text(start);
        while (text.size() < kHostileNameBytes)
            text += piece;
        return text;
    };
    switch (seat % 4) {
        case 0: return filled("a", "\u0301\u0308");
        case 1: return filled("", "\xff\xc3\x28\xe2\x82");
        case 2: return filled("", "\u202E名\n\r\u2066x\u2069\u2028");
        default: return filled("", "W");
    }
}

}  // namespace moonharbor::test
