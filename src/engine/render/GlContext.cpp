#include "engine/render/GlContext.h"

#include <cmath>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/base/Rects.h"

namespace moonharbor::engine {
namespace {

void startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError());
    }
}

Size tallestPortrait() {
    constexpr int kTitleBar = 48;
    SDL_Rect screen{0, 0, 540, 960 + kTitleBar};
    SDL_GetDisplayUsableBounds(0, &screen);
    const auto unit = static_cast<float>(SDL_max(SDL_min((screen.h - kTitleBar) / 16, screen.w / 9), 1));
    return {9 * unit, 16 * unit};
}

}  // namespace

GlContext::GlContext(const std::string& title, std::optional<Size> size,
                     const std::function<void()>& videoStarted) {
    startVideo();
    if (videoStarted) videoStarted();
    open(title, size ? *size : tallestPortrait(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlContext::GlContext(Size size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    open("", size, SDL_WINDOW_HIDDEN);
}

GlContext::~GlContext() {
    close();
}

void GlContext::open(const std::string& title, Size size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error("cannot start OpenGL ES 2.0: " + reason);
    }
    surface_ = GlxSurface::ofCurrentContext();
    if (surface_) surface_->setTitle(title);
}

void GlContext::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<int> GlContext::backBufferAge() const {
    if (!surface_) return std::nullopt;
    return bufferIsCurrent_ ? 1 : 0;
}

Size GlContext::prepareBuffer() {
    if (!surface_) return getDrawableSize();
    const Size window = surface_->getWindowSize();
    if (window == bufferSize_) return bufferSize_;
    // The back buffer asks the X server for the window's size only after a swap. The resized window still
    // shows the frame that the back buffer holds, where it holds the one shown; otherwise it is cleared,
    // so that the swap shows no frame drawn for another size.
    if (!bufferIsCurrent_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    surface_->swap();
    bufferSize_ = window;
    bufferIsCurrent_ = false;
    return bufferSize_;
}

bool GlContext::present(std::span<const Rect> areas) {
    if (!surface_) {
        SDL_GL_SwapWindow(window_);
        return true;
    }
    // A window resized while the frame was drawn may have given the back buffer another size than the
    // frame's, and an area outside the back buffer makes the X server refuse it.
    bufferIsCurrent_ = surface_->getWindowSize() == bufferSize_;
    if (bufferIsCurrent_) {
        const Rect buffer{0, 0, bufferSize_.width, bufferSize_.height};
        shown_.clear();
        for (const Rect& area : areas) {
            if (const Rect inside = intersection(area, buffer); !isEmpty(inside)) shown_.push_back(inside);
        }
        bufferIsCurrent_ = surface_->show(shown_);
    }
    if (!bufferIsCurrent_) bufferSize_ = {};
    return bufferIsCurrent_;
}

Size GlContext::getDrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void GlContext::finish() {
    glFinish();
}

}  // namespace moonharbor::engine
