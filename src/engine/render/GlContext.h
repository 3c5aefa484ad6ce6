// An SDL window with a current OpenGL ES 2.0 context and an 8-bit stencil buffer.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/GlxSurface.h"

struct SDL_Window;

namespace moonharbor::engine {

class GlContext {
public:
    /// A window on the desktop; without a size, the tallest 9:16 that fits the screen.
    GlContext(const std::string& title, std::optional<Size> size);

    /// A context that needs no display.
    explicit GlContext(Size size);

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* window() const { return window_; }

    /// Frames since the back buffer was last drawn: 1 the previous one, 0 when its pixels are unknown.
    /// Absent when the window system cannot tell.
    std::optional<int> backBufferAge() const;

    /// Puts the back buffer on the screen: only `areas` of it (pixels from the bottom-left) where the
    /// window system can take parts, all of it elsewhere.
    void present(std::span<const Rect> areas);

    /// In pixels.
    Size getDrawableSize() const;

    /// Waits until everything asked for has been drawn.
    void finish();

private:
    void open(const std::string& title, Size size, unsigned flags);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::optional<GlxSurface> surface_;

    // A surface that shows parts learns of a new window size only when it swaps, and what its back buffer
    // holds after a swap is unknown.
    Size bufferSize_;
    bool bufferIsCurrent_ = false;
};

}  // namespace moonharbor::engine
