// Sleeps until the next frame is due, and tells whether the window system may have sent events meanwhile.
// Waking and asking an X server for events that are not there is most of what a still frame costs, so a
// frame after a quiet wait takes only the events already queued, and a loop with nothing to do sleeps
// through whole frames until the display, or a descriptor that the game waits on, has something for it.
// Without an X connection every frame asks.
#pragma once

#include <chrono>
#include <span>
#include <vector>

#include <poll.h>

struct SDL_Window;

namespace moonharbor::engine {

class FrameWait {
public:
    using Clock = std::chrono::steady_clock;

    struct Wake {
        Clock::time_point frame;  // the frame that is due now
        bool fetch = true;        // SDL should fetch the window system's events before it runs
    };

    /// `window` must outlive this.
    explicit FrameWait(SDL_Window* window);

    /// Sleeps until `due`, and on in whole `period`s up to `latest` while the display and `descriptors`
    /// stay quiet; the frame after one of them speaks is the next one due.
    Wake sleep(Clock::time_point due, Clock::time_point latest, Clock::duration period,
               std::span<const int> descriptors = {});

    /// After a frame that talked to the display: the answers may have brought events that no wait sees.
    void noteTraffic() { talked_ = true; }

private:
    Wake fetchAt(Clock::time_point frame);

    void* display_ = nullptr;  // null when SDL's video driver is not X11
    int connection_ = -1;
    std::vector<pollfd> waitedOn_;  // the display's connection first
    Clock::time_point fetched_;     // the frame that last fetched events
    bool talked_ = true;
};

}  // namespace moonharbor::engine
