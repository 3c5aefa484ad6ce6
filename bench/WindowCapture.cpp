/*
 * Opens a connection to the X server for the one call, copies the window into an XImage and
 * converts that row by row from the top left into a bitmap.
 */
#include "WindowCapture.h"

#include <cstdint>
#include <memory>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/base/Contract.h"

namespace moonharbor::bench {

engine::Bitmap captureWindow(const std::string& display, unsigned long window) {
    // A unique_ptr that holds null skips its deleter, so XCloseDisplay is not called when the
    // display fails to open.
    const std::unique_ptr<Display, int (*)(Display*)> x(XOpenDisplay(display.c_str()), XCloseDisplay);
    require(x != nullptr, "cannot open the X display");
    XWindowAttributes attributes{};
    require(XGetWindowAttributes(x.get(), window, &attributes) != 0, "no such window");
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(x.get(), window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
        destroy);
    require(image != nullptr, "cannot read the window");

    engine::Bitmap bitmap{attributes.width, attributes.height, {}};
    // The cast widens the width first, so the product is not computed in int.
    bitmap.pixels.reserve(static_cast<std::size_t>(attributes.width) * attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int column = 0; column < attributes.width; ++column) {
            const unsigned long pixel = XGetPixel(image.get(), column, y);  // 0xRRGGBB on a 24-bit screen
            // The mask keeps the low 24 bits, so 0xff102030 is read as 0x102030.
            bitmap.pixels.push_back(Color::fromHex(static_cast<std::uint32_t>(pixel & 0xffffff)));
        }
    }
    return bitmap;
}

}  // namespace moonharbor::bench
