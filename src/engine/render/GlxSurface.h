// An X11 window's GLX surface, where it can put a part of the back buffer on the screen and leave the back
// buffer as it was, so that the back buffer always holds the latest frame. It asks the X server itself what
// SDL learns only from events that come later, and keeps the X server's refusals from ending the process.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/Geometry.h"

namespace moonharbor::engine {

class GlxSurface {
public:
    /// The current context's surface, when the window system is GLX and can show parts.
    static std::optional<GlxSurface> ofCurrentContext();

    /// In pixels, as the X server has it at this moment.
    Size getWindowSize() const;

    /// Puts `areas` (whole pixels from the bottom-left, within the back buffer) on the screen. False when the
    /// X server refused any of them, as it does for an area outside the back buffer.
    bool show(std::span<const Rect> areas) const;

    /// Puts all of the back buffer on the screen, after which the back buffer takes the window's size when it
    /// is next drawn into and its pixels are unknown. False when the X server refused.
    bool swap() const;

    /// Names the window in UTF-8 for the window system's older name too, which SDL writes in the locale's
    /// encoding.
    void setTitle(const std::string& title) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);
    using SwapBuffers = void (*)(void* display, unsigned long drawable);
    using GetGeometry = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                                unsigned* width, unsigned* height, unsigned* border, unsigned* depth);
    using ErrorHandler = int (*)(void* display, void* error);
    using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);
    using Sync = int (*)(void* display, int discard);
    using InternAtom = unsigned long (*)(void* display, const char* name, int onlyIfExists);
    using ChangeProperty = int (*)(void* display, unsigned long window, unsigned long property,
                                   unsigned long type, int format, int mode, const unsigned char* data,
                                   int elements);

    GlxSurface() = default;

    /// Runs `call`, and waits for the X server's answers to it. False when it reported an error, which would
    /// otherwise end the process.
    template <class Call>
    bool answers(Call call) const;

    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    CopySubBuffer copySubBuffer_ = nullptr;
    SwapBuffers swapBuffers_ = nullptr;
    // Xlib's, from the library that SDL's video holds loaded for longer than any surface lives.
    GetGeometry getGeometry_ = nullptr;
    SetErrorHandler setErrorHandler_ = nullptr;
    Sync sync_ = nullptr;
    InternAtom internAtom_ = nullptr;
    ChangeProperty changeProperty_ = nullptr;
};

}  // namespace moonharbor::engine
