/*
 * Encodes RGBA pixels row by row through one zlib stream and writes the PNG chunks by hand. While
 * the rows go in, the stream's position is noted wherever a part begins, so the table of parts is
 * complete only once the last row has been compressed. For that reason the whole stream stays in
 * memory, and the file is opened after compression has finished.
 */
#include "artpack/PartedPng.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

namespace moonharbor::artpack {
namespace {

/// A part of about this many pixels inflates in a few milliseconds.
constexpr int kPartPixels = 256 * 1024;
/// As fast as the pictures were written before, and about as small.
constexpr int kLevel = 3;

// Most significant byte first, as PNG wants: 260 becomes 00 00 01 04.
void putWord(std::string& out, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(word >> shift & 0xff));
}

void putChunk(std::ofstream& file, std::string_view type, std::string_view data) {
    std::string chunk;
    putWord(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.append(type).append(data);
    // The length counts the data alone, while the checksum covers type and data, so it starts
    // after the four length bytes.
    const auto* checked = reinterpret_cast<const Bytef*>(chunk.data() + 4);
    putWord(chunk, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(chunk.size() - 4))));
    file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

bool isOpaque(const std::uint8_t* rgba, std::size_t pixels) {
    for (std::size_t alpha = 3; alpha < 4 * pixels; alpha += 4) {
        if (rgba[alpha] != 255) return false;
    }
    return true;
}

class Deflater {
public:
    Deflater() {
        if (deflateInit(&stream_, kLevel) != Z_OK) throw std::runtime_error("cannot compress");
    }
    // A copy would share zlib's internal state, and both destructors would release it.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&stream_); }

    // Runs deflate until it has taken all input and left output space unused, which shows that
    // nothing is held back for lack of room. Z_FINISH must also reach the stream's end.
    void add(const std::uint8_t* bytes, std::size_t size, int flush) {
        stream_.next_in = const_cast<Bytef*>(bytes);
        stream_.avail_in = static_cast<uInt>(size);
        int result = Z_OK;
        do {
            if (out_.size() - stream_.total_out < kRoom) out_.resize(out_.size() * 2 + kRoom);
            // Set anew on each pass, because the resize may have moved the buffer.
            stream_.next_out = reinterpret_cast<Bytef*>(out_.data()) + stream_.total_out;
            stream_.avail_out = static_cast<uInt>(out_.size() - stream_.total_out);
            result = deflate(&stream_, flush);
        } while (stream_.avail_in > 0 || stream_.avail_out == 0 ||
                 (flush == Z_FINISH && result != Z_STREAM_END));
    }

    /// Where the next deflate data will begin, past the stream's two-byte header.
    std::uint32_t offset() const {
        // Before the first row nothing has been output, not even the header, so the first part
        // would otherwise be placed at 0.
        return std::max<std::uint32_t>(static_cast<std::uint32_t>(stream_.total_out), 2);
    }
    std::string_view compressed() const { return {out_.data(), stream_.total_out}; }

private:
    static constexpr std::size_t kRoom = std::size_t{64} * 1024;

    z_stream stream_{};
    std::string out_;
};

}  // namespace

void writePartedPng(const std::filesystem::path& png, int width, int height, const std::uint8_t* rgba) {
    const bool opaque = isOpaque(rgba, static_cast<std::size_t>(width) * height);
    const std::size_t channels = opaque ? 3 : 4;

    // Rounded down to a multiple of four, but at least four: a width of 1000 gives 262 rows, hence
    // 260.
    const int partRows = 4 * std::max(kPartPixels / width / 4, 1);
    std::string parts;
    putWord(parts, static_cast<std::uint32_t>(partRows));
    Deflater deflater;
    std::vector<std::uint8_t> row(channels * static_cast<std::size_t>(width));
    constexpr std::uint8_t kUnfiltered = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* pixel = rgba + 4 * static_cast<std::size_t>(y) * width;
        for (std::size_t at = 0; at < row.size(); at += channels, pixel += 4)
            std::copy_n(pixel, channels, &row[at]);
        // Must come before the row's filter byte is added. The full flush after the previous part
        // has already put out all of its bytes, so the position is exact.
        if (y % partRows == 0) putWord(parts, deflater.offset());
        deflater.add(&kUnfiltered, 1, Z_NO_FLUSH);
        const bool last = y + 1 == height, partEnds = (y + 1) % partRows == 0;
        // The last row finishes the stream even where it also completes a part.
        deflater.add(row.data(), row.size(), last ? Z_FINISH : partEnds ? Z_FULL_FLUSH : Z_NO_FLUSH);
    }

    std::string header;
    putWord(header, static_cast<std::uint32_t>(width));
    putWord(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGB or RGBA, not interlaced
    header +=
        opaque ? std::string_view("\x08\x02\x00\x00\x00", 5) : std::string_view("\x08\x06\x00\x00\x00", 5);

    std::ofstream file(png, std::ios::binary | std::ios::trunc);
    file.write("\x89PNG\r\n\x1a\n", 8);
    putChunk(file, "IHDR", header);
    putChunk(file, "sRGB", std::string_view("\x00", 1));
    putChunk(file, "prTS", parts);
    putChunk(file, "IDAT", deflater.compressed());
    putChunk(file, "IEND", {});
    // A failed open or write leaves the stream in a failed state, so this one check covers them
    // all.
    if (!file.flush()) throw std::runtime_error("cannot write " + png.string());
}

}  // namespace moonharbor::artpack
