#include "engine/render/Bitmap.h"

#include <array>
#include <fstream>
#include <memory>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/BigEndian.h"
#include "engine/base/Contract.h"

namespace moonharbor::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;

constexpr int kBytesPerPixel = sizeof(Color);

/// A PNG file states its size and kind in its first chunk. One without alpha lets nothing through unless a
/// chunk before its pixels makes some colour transparent.
std::optional<Bitmap::Header> readPngHeader(const std::string& file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    std::ifstream in(file, std::ios::binary);
    std::array<char, 33> start{};  // the signature and the whole of the header's chunk
    if (!in.read(start.data(), start.size())) return std::nullopt;
    const std::string_view bytes(start.data(), start.size());
    if (!bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const Size size{static_cast<float>(bigEndianAt(bytes, 16)), static_cast<float>(bigEndianAt(bytes, 20))};

    constexpr int kGray = 0, kRgb = 2, kPalette = 3;
    const int kind = static_cast<unsigned char>(start[25]);
    bool opaque = kind == kGray || kind == kRgb || kind == kPalette;
    for (std::array<char, 8> chunk{}; opaque && in.read(chunk.data(), chunk.size());) {
        const std::string_view type(&chunk[4], 4);
        if (type == "IDAT") break;
        opaque = type != "tRNS";
        in.seekg(bigEndianAt({chunk.data(), chunk.size()}, 0) + 4, std::ios::cur);  // past its data and check
    }
    return Bitmap::Header{size, opaque};
}

}  // namespace

Bitmap Bitmap::filled(int width, int height, Color color) {
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Bitmap> Bitmap::load(const std::string& file) {
    Surface surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    // SDL premultiplies only this one format, but all it relies on is that alpha is the top byte.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    Bitmap bitmap = filled(surface->w, surface->h, {});
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * kBytesPerPixel);
    return bitmap;
}

std::optional<Bitmap::Header> Bitmap::readHeader(const std::string& file) {
    if (const auto header = readPngHeader(file)) return header;
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface) return std::nullopt;
    return Header{{static_cast<float>(surface->w), static_cast<float>(surface->h)}};
}

void Bitmap::savePng(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                             32, width * kBytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32));
    require(surface && IMG_SavePNG(surface.get(), file.c_str()) == 0, "cannot write " + file);
}

}  // namespace moonharbor::engine
