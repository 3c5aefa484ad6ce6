// A PNG file whose rows were compressed in parts, which can be inflated side by side, each on a thread of its
// own. The art packer writes every picture so, as RGBA or, if it lets nothing through, as RGB: each part but
// the last holds the same number of rows, a multiple of four, none filtered against the row above, and begins
// after a full flush of the stream. A private chunk "prTS" before the first IDAT holds that number of rows
// and, for each part, the offset in the stream (the IDAT data one after the other) at which its deflate data
// begins, as big-endian 32-bit words.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace moonharbor::engine {

class PartedPng {
public:
    /// Absent for a file that is missing, of another format, or not written in parts.
    static std::optional<PartedPng> open(const std::string& file);

    int width() const { return width_; }
    int height() const { return height_; }
    int parts() const { return static_cast<int>(starts_.size()); }

    /// Hands over the rows of one part from its top, `rows` at a time and fewer at its end, with the row of
    /// the picture at which they begin. Answers false when the file is damaged, possibly after some.
    bool read(int part, int rows, const std::function<void(int top, Bitmap straight)>& take) const;

private:
    struct Segment {
        long at = 0;  // in the file
        std::uint32_t size = 0;
    };

    /// The compressed bytes from `begin` to `end` of the stream, or fewer when the file is cut short.
    std::string readStream(std::uint32_t begin, std::uint32_t end) const;

    std::string file_;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 4;  // RGBA, or RGB for a picture without alpha
    int partRows_ = 0;
    std::vector<std::uint32_t> starts_;
    std::vector<Segment> segments_;  // the IDAT chunks' data
    std::uint32_t streamSize_ = 0;
};

}  // namespace moonharbor::engine
