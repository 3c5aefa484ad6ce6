/*
 * Reads PNG files whose image data is compressed in parts that can be inflated separately, as a
 * "prTS" chunk lists them. open walks the chunks once, notes where the image data lies and where
 * the parts start, and answers nothing unless all of it fits together. read relies on those
 * checks: it gathers one part's bytes through readStream, inflates them row by row and hands them
 * on in strips. Each read opens the file anew, so calls share only what open has stored.
 */
#include "engine/render/PartedPng.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "engine/base/BigEndian.h"

namespace moonharbor::engine {
namespace {

// The rest of a header after the size: 8 bits a channel, RGBA or RGB, not interlaced.
constexpr std::string_view kRgba("\x08\x06\x00\x00\x00", 5);
// The length is given because the text contains zero bytes, at the first of which it would
// otherwise end.
constexpr std::string_view kRgb("\x08\x02\x00\x00\x00", 5);

// unique_ptr skips the closer for null, so a failed fopen needs no special care.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// At the end of the file the result is shorter than asked, which callers detect by its size.
std::string readBytes(std::FILE* file, std::size_t size) {
    std::string bytes(size, '\0');
    bytes.resize(std::fread(bytes.data(), 1, size, file));
    return bytes;
}

// Reads from the caller's string without copying it, so the string has to outlive the inflater and
// stay unchanged.
class Inflater {
public:
    explicit Inflater(std::string& compressed) {
        stream_.next_in = reinterpret_cast<Bytef*>(compressed.data());
        stream_.avail_in = static_cast<uInt>(compressed.size());
        ready_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK;  // raw: a part has no header of its own
    }
    // zlib's state points back to its stream, so a copy would not work and would end the same
    // state twice.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream_); }

    /// Answers false when fewer than `size` bytes come.
    bool fill(void* into, std::size_t size) {
        stream_.next_out = static_cast<Bytef*>(into);
        stream_.avail_out = static_cast<uInt>(size);
        while (ready_ && stream_.avail_out > 0) {
            const int result = inflate(&stream_, Z_SYNC_FLUSH);
            // The stream may end exactly when the output is full. Ending sooner, running out of
            // input or corrupt data clears `ready_` for good, so later calls fail too.
            if (result != Z_OK && !(result == Z_STREAM_END && stream_.avail_out == 0)) ready_ = false;
        }
        return ready_;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
};

}  // namespace

std::optional<PartedPng> PartedPng::open(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file || readBytes(file.get(), 8) != "\x89PNG\r\n\x1a\n") return std::nullopt;
    PartedPng png;
    png.file_ = path;
    for (long at = 8;;) {
        const std::string head = readBytes(file.get(), 8);
        if (head.size() != 8) break;
        const std::uint32_t size = bigEndianAt(head, 0);
        const std::string_view type = std::string_view(head).substr(4);
        if (type == "IEND") break;
        if (type == "IDAT") {
            png.segments_.push_back({at + 8, size});
            png.streamSize_ += size;
        } else if (type == "IHDR" || type == "prTS") {
            // The header and the part table count only before the image data, and the limit of
            // 65536 bytes keeps a false size from causing a huge allocation.
            if (!png.segments_.empty() || size > 1 << 16) return std::nullopt;
            const std::string data = readBytes(file.get(), size);
            if (data.size() != size) return std::nullopt;
            const auto headerIs = [&](std::string_view rest) { return data.substr(8) == rest; };
            // The size is tested first because headerIs needs at least 8 bytes. Any other format
            // leaves the width at 0, which the final test turns down.
            if (type == "IHDR" && size == 13 && (headerIs(kRgba) || headerIs(kRgb))) {
                png.width_ = static_cast<int>(bigEndianAt(data, 0));
                png.height_ = static_cast<int>(bigEndianAt(data, 4));
                png.channels_ = headerIs(kRgb) ? 3 : 4;
            } else if (type == "prTS" && size >= 4) {
                // The first word is the rows in a part, the others are starts: 12 bytes give two
                // starts.
                png.partRows_ = static_cast<int>(bigEndianAt(data, 0));
                for (std::size_t word = 4; word + 4 <= data.size(); word += 4)
                    png.starts_.push_back(bigEndianAt(data, word));
            }
        }
        // Besides its data a chunk has 12 bytes: size, type and checksum, four each.
        at += 12 + static_cast<long>(size);
        if (std::fseek(file.get(), at, SEEK_SET) != 0) break;
    }
    // The number of parts must be the height divided by the rows, rounded up: 1000 rows in parts
    // of 256 need (1000 + 255) / 256 = 4. Sorted starts keep a part from ending before it begins.
    const bool parted = png.width_ > 0 && png.height_ > 0 && png.partRows_ > 0 && png.partRows_ % 4 == 0 &&
                        png.parts() == (png.height_ + png.partRows_ - 1) / png.partRows_ &&
                        std::ranges::is_sorted(png.starts_) && !png.segments_.empty();
    if (!parted) return std::nullopt;
    return png;
}

// Offsets count through the image data as if its chunks were joined. With chunks of 100 and 50
// bytes, 80 to 120 takes the last 20 of the first and the first 20 of the second. A failed read
// gives fewer bytes, which the inflater then notices.
std::string PartedPng::readStream(std::uint32_t begin, std::uint32_t end) const {
    const File file(std::fopen(file_.c_str(), "rb"));
    std::string bytes;
    std::uint32_t segmentBegin = 0;
    for (const Segment& segment : segments_) {
        const std::uint32_t from = std::max(begin, segmentBegin);
        const std::uint32_t to = std::min(end, segmentBegin + segment.size);
        segmentBegin += segment.size;
        if (from >= to) continue;
        if (!file ||
            std::fseek(file.get(), segment.at + (from - (segmentBegin - segment.size)), SEEK_SET) != 0)
            break;
        bytes += readBytes(file.get(), to - from);
    }
    return bytes;
}

// Can answer false after `take` has already received strips, so the caller has to discard those.
// `rows` must be positive, since the loop advances by it.
bool PartedPng::read(int part, int rows, const std::function<void(int top, Bitmap straight)>& take) const {
    if (part < 0 || part >= parts()) return false;
    const auto index = static_cast<std::size_t>(part);
    const std::uint32_t end = index + 1 < starts_.size() ? starts_[index + 1] : streamSize_;
    std::string compressed = readStream(starts_[index], end);
    Inflater inflater(compressed);
    const int partEnd = std::min(height_, (part + 1) * partRows_);
    // Stays empty for RGBA, whose rows are inflated straight into the bitmap; readRow tells the
    // two formats apart by that.
    std::vector<std::uint8_t> rgb(channels_ == 3 ? 3 * static_cast<std::size_t>(width_) : 0);
    const auto readRow = [&](Color* row) {
        if (rgb.empty()) return inflater.fill(row, sizeof(Color) * static_cast<std::size_t>(width_));
        if (!inflater.fill(rgb.data(), rgb.size())) return false;
        for (std::size_t x = 0; x < rgb.size(); x += 3)
            *row++ = {rgb[x], rgb[x + 1], rgb[x + 2], 255};
        return true;
    };
    // The last strip may be shorter: a part of 256 rows in strips of 100 gives 100, 100 and 56.
    for (int top = part * partRows_; top < partEnd; top += rows) {
        Bitmap bitmap = Bitmap::filled(width_, std::min(rows, partEnd - top), {});
        for (int y = 0; y < bitmap.height; ++y) {
            std::uint8_t filter = 1;
            // Each row begins with its filter type. Only 0, unfiltered, is accepted, so no row
            // depends on the one before it.
            if (!inflater.fill(&filter, 1) || filter != 0 || !readRow(&bitmap.at(0, y))) return false;
        }
        take(top, std::move(bitmap));
    }
    return true;
}

}  // namespace moonharbor::engine
