// Files such as PNG pictures store their numbers most significant byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace moonharbor::engine {

/// The 32-bit word that begins at `at`.
inline std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        word = word << 8 | static_cast<std::uint8_t>(bytes[i]);
    return word;
}

}  // namespace moonharbor::engine
