// A sprite sheet: named frames, trimmed and packed into one texture that a property list describes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "artpack/Bitmap.h"

namespace moonharbor::artpack {

class Sheet {
public:
    // Frames lie on a grid of this many pixels and repeat their edges at least this far, so that two
    // halvings of the sheet never mix neighbours.
    static constexpr int kGutter = 4;
    static constexpr int kPreferredSide = 2048;
    static constexpr int kLargestSide = 4096;

    void add(std::string name, Bitmap picture);

    // Writes <stem>.png and <stem>.plist. Throws when the frames fit no texture.
    void save(const std::filesystem::path& stem) const;

private:
    struct Frame {
        std::string name;
        Bitmap picture;
        Area visible;
    };

    struct Layout {
        int width = 0, height = 0;
        std::vector<Area> cells;  // one for each frame, gutters included
    };

    Layout arrange(int width) const;
    std::optional<Layout> smallestLayout(int side) const;
    Bitmap paint(const Layout& layout) const;
    void describe(const Layout& layout, const std::filesystem::path& plist) const;

    std::vector<Frame> frames_;  // tallest first
};

}  // namespace moonharbor::artpack
