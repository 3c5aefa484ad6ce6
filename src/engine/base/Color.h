// An 8-bit colour, red first.
#pragma once

#include <cstdint>

namespace moonharbor {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB, as the art sources spell colours.
    static constexpr Color fromHex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace moonharbor
