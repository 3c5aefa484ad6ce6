// The desktop window: it turns the system's events into the Director's input and shows its frames. It
// outlives runs of the game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace moonharbor::engine {

class Director;
class Renderer;

struct WindowSetup {
    std::string title;
    std::optional<Size> size;  // absent: the tallest 9:16 that fits the screen

    /// Width over height. A window outside these shapes shows the frame between bars, so that a screen
    /// as wide as the design is never cut.
    float narrowest = 1080.f / 1920;
    float widest = 1440.f / 1920;

    /// Runs once the video system has started, while the window is still to be made. Starting it may fork
    /// a helper (D-Bus, on X11), and a child forked while another thread holds an allocator's lock can wait
    /// for that lock for good: a thread that the window's opening should not hold up is started here.
    std::function<void()> videoStarted;
};

class Window {
public:
    /// Throws when there is no display or no OpenGL ES 2.0.
    explicit Window(const WindowSetup& setup);
    ~Window();

    /// In pixels; what a run's EngineSetup starts with.
    Size getFrameSize() const;

    /// One turn of the main loop: sleeps until the next frame is due, or through frames that would change
    /// nothing until the display has input, hands over the events, steps the director and draws if anything
    /// changed. Closing the window ends the director.
    void runFrame(Director& director);

    /// Waits until the latest frame has been drawn to the last pixel.
    void finishDrawing();

    /// Called when the window is minimised, and when it is restored.
    std::function<void()> onBackground;
    std::function<void()> onForeground;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace moonharbor::engine
