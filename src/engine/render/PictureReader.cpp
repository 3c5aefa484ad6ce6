/*
 * Decodes a picture strip by strip and passes each strip to the caller's callback. readStrips
 * tries three ways in turn: PartedPng for files in parts, PngFile for other PNGs whose rows come
 * in order, and Bitmap::load for the rest, which arrives as one strip. The first two multiply
 * colours by alpha before handing over. Strip heights come from rowsOfStrip, so that the results
 * of Strip::halved still join up.
 */
#include "engine/render/PictureReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <memory>

#include <png.h>

#include "engine/render/Material.h"
#include "engine/render/PartedPng.h"

namespace moonharbor::engine {
namespace {

constexpr int kStripPixels = 64 * 1024;
constexpr int kRowsAtLeast = 1 << kMostHalvings;
static_assert(4 % kRowsAtLeast == 0, "a part of a file begins where a strip may");

// Thrown from libpng's error callback, which must not return to libpng, and caught in readStrips.
struct DamagedPng {};

class PngFile {
public:
    explicit PngFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

    ~PngFile() {
        png_destroy_read_struct(&png_, &info_, nullptr);
        if (file_) std::fclose(file_);
    }

    /// Answers false for a file of another format, and for one whose rows do not come in order.
    bool open() {
        std::array<png_byte, 8> signature{};
        if (!file_ || !info_ || std::fread(signature.data(), signature.size(), 1, file_) != 1 ||
            png_sig_cmp(signature.data(), 0, signature.size()) != 0) {
            return false;
        }
        png_init_io(png_, file_);
        png_set_sig_bytes(png_, signature.size());
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // each chunk has a checksum as well
        png_read_info(png_, info_);
        // Palettes, grey, 16-bit channels and missing alpha all become four bytes a pixel, the
        // layout that read() has libpng write straight into the bitmap's colours.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 255, PNG_FILLER_AFTER);
        return png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
    }

    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }

    // Goes on at the row where the last call stopped, so it needs an open() that answered true.
    Bitmap read(int rows) {
        Bitmap bitmap = Bitmap::filled(width(), rows, {});
        for (int y = 0; y < rows; ++y)
            png_read_row(png_, reinterpret_cast<png_bytep>(&bitmap.at(0, y)), nullptr);
        return bitmap;
    }

private:
    std::FILE* file_;
    png_structp png_ = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp, png_const_charp) { throw DamagedPng{}; },
        [](png_structp, png_const_charp) {});
    png_infop info_ = png_create_info_struct(png_);
};

void premultiply(Bitmap& bitmap) {
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a == 255 || pixel == Color{0, 0, 0, 0}) continue;
        const auto scaled = [&](unsigned channel) {
            // Rounds down: 200 at alpha 128 gives 25600 / 255 = 100. No channel ends above its
            // alpha.
            return static_cast<std::uint8_t>(channel * pixel.a / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

int rowsOfStrip(int width) {
    // If kRowsAtLeast is 4, a width of 1000 gives 65 / 4 = 16 groups, so 64 rows. A picture wider
    // than kStripPixels still gets one group. The width must not be zero.
    return kRowsAtLeast * std::max(kStripPixels / width / kRowsAtLeast, 1);
}

/// Two channels at a time, each with a byte of room above it.
Color average(const std::array<Color, 4>& colors) {
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    // The 2 in each lane rounds to nearest: 1, 2, 2 and 2 make 7, and (7 + 2) / 4 gives 2. The
    // largest sum, 4 * 255 + 2 = 1022, fits a lane's 16 bits.
    std::uint32_t even = 0x00020002, odd = even;
    for (const Color color : colors) {
        even += std::bit_cast<std::uint32_t>(color) & kLanes;
        odd += std::bit_cast<std::uint32_t>(color) >> 8 & kLanes;
    }
    // The shift drops the upper lane's low bits into the lower lane, and the mask removes them.
    return std::bit_cast<Color>((even >> 2 & kLanes) | (odd >> 2 & kLanes) << 8);
}

}  // namespace

Strip Strip::halved() const {
    Bitmap half = Bitmap::filled(pixels.width / 2, pixels.height / 2, {});
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            half.at(x, y) = average({pixels.at(2 * x, 2 * y), pixels.at(2 * x + 1, 2 * y),
                                     pixels.at(2 * x, 2 * y + 1), pixels.at(2 * x + 1, 2 * y + 1)});
        }
    }
    // In a picture of 101 rows, the 37 rows from row 64 become 18 from row 32, ending at 50, the
    // halved height.
    return {top / 2, pictureHeight / 2, std::move(half)};
}

int countParts(const std::string& file) {
    const std::optional<PartedPng> png = PartedPng::open(file);
    return png ? png->parts() : 1;
}

bool readStrips(const std::string& file, int part, const std::function<void(Strip)>& take) {
    if (const std::optional<PartedPng> parted = PartedPng::open(file)) {
        return parted->read(part, rowsOfStrip(parted->width()), [&](int top, Bitmap pixels) {
            premultiply(pixels);
            take({top, parted->height(), std::move(pixels)});
        });
    }
    try {
        // From here on `part` plays no role: the whole file is its only part.
        if (PngFile png(file); png.open()) {
            const int rows = rowsOfStrip(png.width());
            for (int top = 0; top < png.height(); top += rows) {
                Bitmap pixels = png.read(std::min(rows, png.height() - top));
                premultiply(pixels);
                take({top, png.height(), std::move(pixels)});
            }
            return true;
        }
    } catch (const DamagedPng&) {
        return false;
    }
    std::optional<Bitmap> whole = Bitmap::load(file);
    // Braces evaluate from left to right, so the height is read before the bitmap is moved away.
    if (whole) take({0, whole->height, std::move(*whole)});
    return whole.has_value();
}

}  // namespace moonharbor::engine
