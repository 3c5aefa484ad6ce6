// A text made of one piece over and over, for tests of long and hostile texts.
#pragma once

#include <string>
#include <string_view>

namespace moonharbor::test {

template <class Char>
std::basic_string<Char> repeatedPiece(std::basic_string_view<Char> piece, std::size_t times) {
    std::basic_string<Char> text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

inline std::string repeated(std::string_view piece, std::size_t times) {
    return repeatedPiece(piece, times);
}

inline std::u32string repeated(std::u32string_view piece, std::size_t times) {
    return repeatedPiece(piece, times);
}

}  // namespace moonharbor::test
