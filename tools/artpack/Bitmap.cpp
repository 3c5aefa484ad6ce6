/*
 * Draws, loads, saves and measures pictures through librsvg, Cairo, libpng and gdk-pixbuf. Pixels
 * are straight RGBA between calls; only render holds Cairo's premultiplied form for a while and
 * converts it before returning. The measuring methods look at alpha alone and read through at(),
 * which does not check its coordinates, so an area must lie within the picture. Failures to parse,
 * render, read a PNG or write a JPEG are thrown as std::runtime_error with the library's message.
 */
#include "artpack/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>
#include <png.h>

#include "artpack/PartedPng.h"

namespace moonharbor::artpack {
namespace {

// Ties a C object to its release function, so that it is freed on each way out, an exception
// included. A null pointer is not released.
template <auto release, class T>
auto own(T* object) {
    return std::unique_ptr<T, decltype(release)>(object, release);
}

[[noreturn]] void raise(GError* error) {
    // The exception copies the message before the error is freed at the end of the statement.
    throw std::runtime_error(own<g_error_free>(error)->message);
}

// Cairo draws premultiplied ARGB words.
Pixel straighten(Pixel drawn) {
    const auto word = std::bit_cast<std::uint32_t>(drawn);
    const unsigned alpha = word >> 24;
    // Without alpha there is no colour to recover, and the division below would be by zero.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        return static_cast<std::uint8_t>(((word >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

// The width is widened before multiplying, so that the product is not computed as an int, which
// could overflow.
Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::render(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const auto handle = own<g_object_unref>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) raise(error);

    // Cairo draws right into these pixels, so the bitmap is made before the surface and outlives
    // it.
    Bitmap bitmap(width, height);
    const auto surface = own<cairo_surface_destroy>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels_.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * sizeof(Pixel)));
    const auto canvas = own<cairo_destroy>(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) raise(error);
    // Finishing writes out pending drawing and ends Cairo's use of the memory; only then may the
    // pixels be changed.
    cairo_surface_finish(surface.get());

    std::ranges::transform(bitmap.pixels_, bitmap.pixels_.begin(), straighten);
    return bitmap;
}

Bitmap Bitmap::load(const std::filesystem::path& png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, png.c_str())) {
        // Whatever the file holds, libpng converts it to 8-bit straight RGBA; the row stride of 0
        // below means rows without gaps.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels_.data(), 0, nullptr)) return bitmap;
    }
    throw std::runtime_error("cannot read " + png.string() + ": " + image.message);
}

void Bitmap::save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    // The comparison minds case: ".JPG" is written as PNG.
    file.extension() == ".jpg" ? saveJpeg(file) : savePng(file);
}

void Bitmap::saveJpeg(const std::filesystem::path& jpeg) const {
    // The pixbuf only borrows the pixels, with no function to free them.
    const auto picture = own<g_object_unref>(
        gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(pixels_.data()), GDK_COLORSPACE_RGB, true, 8,
                                 width_, height_, width_ * sizeof(Pixel), nullptr, nullptr));
    GError* error = nullptr;
    if (!gdk_pixbuf_save(picture.get(), jpeg.c_str(), "jpeg", &error, "quality", "92", nullptr)) raise(error);
}

void Bitmap::savePng(const std::filesystem::path& png) const {
    writePartedPng(png, width_, height_, reinterpret_cast<const std::uint8_t*>(pixels_.data()));
}

Area Bitmap::visibleArea() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

bool Bitmap::isOpaque(Area area) const {
    // An empty area counts as opaque.
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (at(x, y).alpha != 255) return false;
        }
    }
    return true;
}

Area Bitmap::opaqueWithin(Area area) const {
    const auto seeThrough = [&](int x, int y, int dx, int dy, int count) {
        int found = 0;
        for (int i = 0; i < count; ++i)
            found += at(x + i * dx, y + i * dy).alpha != 255;
        return found;
    };
    // Each pass drops one row or column, so this ends. With 3, 0, 5 and 0 see-through pixels on
    // the top, bottom, left and right, the left column goes; on a tie the first in that order
    // does.
    while (area.width > 0 && area.height > 0) {
        const int right = area.x + area.width - 1;
        const int bottom = area.y + area.height - 1;
        const std::array sides{
            seeThrough(area.x, area.y, 1, 0, area.width), seeThrough(area.x, bottom, 1, 0, area.width),
            seeThrough(area.x, area.y, 0, 1, area.height), seeThrough(right, area.y, 0, 1, area.height)};
        const auto worst = std::ranges::max_element(sides);
        if (*worst == 0) return area;
        switch (worst - sides.begin()) {
            case 0: ++area.y, --area.height; break;
            case 1: --area.height; break;
            case 2: ++area.x, --area.width; break;
            default: --area.width; break;
        }
    }
    return {};
}

Area Bitmap::clearAround(int x, int y, Area area) const {
    const auto clear = [&](int fromX, int fromY, int dx, int dy, int count) {
        for (int i = 0; i < count; ++i) {
            if (at(fromX + i * dx, fromY + i * dy).alpha != 0) return false;
        }
        return true;
    };
    // Tested first because clear reads the pixel without checking its bounds.
    const bool inside = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
    if (!inside || !clear(x, y, 1, 0, 1)) return {};
    Area grown{x, y, 1, 1};
    for (bool grew = true; grew;) {
        grew = false;
        // Both stay right until they are used: growing up or left moves the start and the size
        // together, leaving the far edge in place. Only the new strip is tested, since the rest is
        // known to be clear.
        const int right = grown.x + grown.width;
        const int bottom = grown.y + grown.height;
        if (grown.y > area.y && clear(grown.x, grown.y - 1, 1, 0, grown.width)) {
            --grown.y, ++grown.height, grew = true;
        }
        if (bottom < area.y + area.height && clear(grown.x, bottom, 1, 0, grown.width)) {
            ++grown.height, grew = true;
        }
        if (grown.x > area.x && clear(grown.x - 1, grown.y, 0, 1, grown.height)) {
            --grown.x, ++grown.width, grew = true;
        }
        if (right < area.x + area.width && clear(right, grown.y, 0, 1, grown.height)) {
            ++grown.width, grew = true;
        }
    }
    return grown;
}

}  // namespace moonharbor::artpack
