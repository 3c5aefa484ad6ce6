// Conversion between UTF-8 bytes and code points.
#pragma once

#include <string>
#include <string_view>

namespace moonharbor::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Every malformed sequence becomes one replacement character.
std::u32string decode(std::string_view bytes);
std::string encode(std::u32string_view characters);

}  // namespace moonharbor::utf8
