#include "engine/FrameWait.h"

#include <thread>

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace moonharbor::engine {
namespace {

/// A signal may reach another thread than this one, and SDL turns SIGINT and SIGTERM into an event only
/// while it fetches; this bounds how long such an event can wait, at 60 frames a second.
constexpr int kQuietFramesAtMost = 8;

}  // namespace

FrameWait::FrameWait(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    display_ = info.info.x11.display;
    connection_ = ConnectionNumber(info.info.x11.display);
}

bool FrameWait::sleepUntil(Clock::time_point due) {
    // Events that Xlib has already read wait in its queue, where the connection no longer shows them.
    bool events = !display_ || talked_ || ++quietFrames_ >= kQuietFramesAtMost ||
                  QLength(static_cast<Display*>(display_)) > 0;
    pollfd connection{.fd = connection_, .events = POLLIN, .revents = 0};
    for (Clock::time_point now = Clock::now(); !events && now < due; now = Clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(due - now).count();
        const timespec wait{.tv_sec = left / 1'000'000'000, .tv_nsec = left % 1'000'000'000};
        // Something to read, or a signal, which SDL may have to turn into an event.
        events = ppoll(&connection, 1, &wait, nullptr) != 0;
    }
    std::this_thread::sleep_until(due);
    if (events) quietFrames_ = 0;
    talked_ = false;
    return events;
}

}  // namespace moonharbor::engine
