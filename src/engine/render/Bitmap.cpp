#include "engine/render/Bitmap.h"

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Contract.h"

namespace moonharbor::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;

constexpr int kBytesPerPixel = sizeof(Color);

/// A PNG file states its size in its first bytes.
std::optional<Size> readPngSize(const std::string& file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    std::array<char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
    if (!std::string_view(header.data(), header.size()).starts_with(kSignature)) return std::nullopt;
    const auto numberAt = [&](std::size_t offset) {
        Uint32 bigEndian = 0;
        std::memcpy(&bigEndian, &header[offset], sizeof bigEndian);
        return static_cast<float>(SDL_SwapBE32(bigEndian));
    };
    return Size{numberAt(16), numberAt(20)};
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

std::optional<Size> Bitmap::measure(const std::string& file) {
    if (const auto size = readPngSize(file)) return size;
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface) return std::nullopt;
    return Size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

void Bitmap::savePng(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                             32, width * kBytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32));
    require(surface && IMG_SavePNG(surface.get(), file.c_str()) == 0, "cannot write " + file);
}

}  // namespace moonharbor::engine
