// A picture in memory: straight-alpha RGBA, top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace moonharbor::artpack {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

// Whole pixels, from the top-left corner.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

class Bitmap {
public:
    // A transparent picture.
    Bitmap(int width, int height);

    static Bitmap render(std::string_view svg, int width, int height);
    static Bitmap load(const std::filesystem::path& png);
    // As JPEG when the name ends in ".jpg", else as PNG.
    void save(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    Pixel at(int x, int y) const { return pixels_[y * width_ + x]; }

    // The smallest area that holds everything visible; one pixel when nothing is.
    Area visibleArea() const;
    bool isOpaque(Area area) const;
    // A large area within `area` that is opaque, found by paring away the side with the most pixels that are
    // not; empty when none is.
    Area opaqueWithin(Area area) const;
    // An area within `area` around the pixel at `x`, `y` that lets everything through, grown a row or a
    // column at a time on every side that stays clear; empty when that pixel does not.
    Area clearAround(int x, int y, Area area) const;

private:
    void savePng(const std::filesystem::path& png) const;
    void saveJpeg(const std::filesystem::path& jpeg) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace moonharbor::artpack
