// What an X11 window's GLX surface offers beyond a whole swap: putting a part of the back buffer on the
// screen while the back buffer keeps its pixels, or telling how old the back buffer is after a swap.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace moonharbor::engine {

class GlxSurface {
public:
    /// The current context's surface, when the window system is GLX and offers either of the two.
    static std::optional<GlxSurface> ofCurrentContext();

    /// Whether present() puts parts on the screen; the back buffer then always holds the latest frame.
    bool showsParts() const { return copySubBuffer_ != nullptr; }

    /// Puts `area` (pixels from the bottom-left) of the back buffer on the screen. False when the surface
    /// can only swap.
    bool show(const Rect& area) const;

    /// Frames since the back buffer was last drawn, after a swap: 1 the previous one, 0 when its pixels
    /// are unknown. Absent when the surface cannot tell.
    std::optional<int> backBufferAge() const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);
    using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);

    GlxSurface() = default;

    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    CopySubBuffer copySubBuffer_ = nullptr;
    QueryDrawable queryDrawable_ = nullptr;  // set when the surface reports its back buffer's age
};

}  // namespace moonharbor::engine
