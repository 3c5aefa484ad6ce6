// Sleeps until the next frame is due, and tells whether the window system may have sent events meanwhile.
// Asking an X server for events that are not there is most of what a still frame costs, so a frame after a
// quiet wait takes only the events already queued. Without an X connection every frame asks.
#pragma once

#include <chrono>

struct SDL_Window;

namespace moonharbor::engine {

class FrameWait {
public:
    using Clock = std::chrono::steady_clock;

    /// `window` must outlive this.
    explicit FrameWait(SDL_Window* window);

    /// Sleeps until `due`. True when SDL should fetch the window system's events before the frame runs.
    bool sleepUntil(Clock::time_point due);

    /// After a frame that talked to the display: the answers may have brought events that no wait sees.
    void noteTraffic() { talked_ = true; }

private:
    void* display_ = nullptr;  // null when SDL's video driver is not X11
    int connection_ = -1;
    int quietFrames_ = 0;  // since events were last fetched
    bool talked_ = true;
};

}  // namespace moonharbor::engine
