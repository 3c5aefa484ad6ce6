// Pixels in memory: premultiplied RGBA, rows from the top.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace moonharbor::engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// What a picture's file says of it before its pixels.
    struct Header {
        Size size;
        bool opaque = false;  // none of its pixels lets anything through
    };

    static Bitmap filled(int width, int height, Color color);

    /// The paths are the file system's, not resource paths. Safe on any thread.
    static std::optional<Bitmap> load(const std::string& file);
    static std::optional<Header> readHeader(const std::string& file);
    void savePng(const std::string& file) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace moonharbor::engine
