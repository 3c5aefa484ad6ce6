// An SDL window with a current OpenGL ES 2.0 context and an 8-bit stencil buffer.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/GlxSurface.h"

struct SDL_Window;

namespace moonharbor::engine {

class GlContext {
public:
    /// A window on the desktop; without a size, the tallest 9:16 that fits the screen. `videoStarted` runs
    /// once the video system has started, before the window and its context are made.
    GlContext(const std::string& title, std::optional<Size> size, const std::function<void()>& videoStarted);

    /// A context that needs no display.
    explicit GlContext(Size size);

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* window() const { return window_; }

    /// Frames since the back buffer was last drawn: 1 the previous one, 0 when its pixels are unknown.
    /// Absent when the window system cannot tell.
    std::optional<int> backBufferAge() const;

    /// Before a frame is drawn: the size of the back buffer that it is drawn into, in pixels. Where the
    /// window system shows parts, the back buffer follows the window's size as the window system has it now,
    /// not as SDL's events last told, and its pixels are unknown after it changes.
    Size prepareBuffer();

    /// Puts the back buffer on the screen: only `areas` of it (pixels from the bottom-left) where the
    /// window system can take parts, all of it elsewhere. False when nothing or not all was shown, because
    /// the window changed its size while the frame was drawn for the one before, or the window system
    /// refused; the back buffer's pixels are then unknown.
    bool present(std::span<const Rect> areas);

    /// Waits until everything asked for has been drawn.
    void finish();

private:
    void open(const std::string& title, Size size, unsigned flags);
    void close();
    /// In pixels, as SDL's events last told.
    Size getDrawableSize() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::optional<GlxSurface> surface_;

    // A surface that shows parts learns of a new window size only when it swaps; empty when it is to learn
    // anew.
    Size bufferSize_;
    bool bufferIsCurrent_ = false;
    std::vector<Rect> shown_;  // kept between frames so that presenting allocates nothing
};

}  // namespace moonharbor::engine
