// An SDL window with a current OpenGL ES 2.0 context and an 8-bit stencil buffer.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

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
    void swap();

    /// Waits until everything asked for has been drawn.
    void finish();

private:
    void open(const std::string& title, Size size, unsigned flags);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace moonharbor::engine
