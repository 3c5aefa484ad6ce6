// An X11 window's GLX surface, where it can put a part of the back buffer on the screen and leave the back
// buffer as it was, so that the back buffer always holds the latest frame.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace moonharbor::engine {

class GlxSurface {
public:
    /// The current context's surface, when the window system is GLX and can show parts.
    static std::optional<GlxSurface> ofCurrentContext();

    /// Puts `area` (pixels from the bottom-left, within the back buffer) on the screen.
    void show(const Rect& area) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);

    GlxSurface() = default;

    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    CopySubBuffer copySubBuffer_ = nullptr;
};

}  // namespace moonharbor::engine
