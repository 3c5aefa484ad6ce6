// The colour integer of a look, and the built-in palette of the five parts that can be dyed.
#pragma once

#include <cstdint>
#include <span>

namespace moonharbor {

struct Rgb {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

/// Red is the lowest byte. The byte above blue (alpha) plays no part in tinting.
constexpr Rgb getRGB(int colour) {
    return {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour >> 16)};
}

constexpr int getColorInt(Rgb rgb) {
    return rgb.red | rgb.green << 8 | rgb.blue << 16;
}

/// The colour that skin pictures are drawn in.
inline constexpr Rgb kFirstSkin{254, 245, 231};

/// A colour integer of 0 means "no colour", so black is stored with a bit above the three that are read.
inline constexpr int kStoredBlack = 1 << 24;

struct PaletteColor {
    int id = 0;          // also the id of the catalogue row that prices it
    int categoryID = 0;  // the category code of the part that it colours
    int order = 0;       // not read: colours are offered in list order
    Rgb rgb;
};

inline constexpr int kMaleOnlyColor = 1023069;
inline constexpr int kFemaleOnlyColor = 1023070;

std::span<const PaletteColor> builtInPalette();

}  // namespace moonharbor
