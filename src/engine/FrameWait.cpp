#include "engine/FrameWait.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace moonharbor::engine {
namespace {

using namespace std::chrono_literals;

/// A signal may reach another thread than this one, and SDL turns SIGINT and SIGTERM into an event only
/// while it fetches; this bounds how long such an event can wait, and so how long a quiet loop sleeps.
constexpr auto kLongestQuiet = 133ms;

}  // namespace

FrameWait::FrameWait(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    display_ = info.info.x11.display;
    connection_ = ConnectionNumber(info.info.x11.display);
}

FrameWait::Wake FrameWait::sleep(Clock::time_point due, Clock::time_point latest, Clock::duration period,
                                 std::span<const int> descriptors) {
    // Events that Xlib has already read wait in its queue, where the connection no longer shows them.
    if (!display_ || std::exchange(talked_, false) || QLength(static_cast<Display*>(display_)) > 0 ||
        due - fetched_ >= kLongestQuiet) {
        return fetchAt(due);
    }
    if (const Clock::duration over = latest - (fetched_ + kLongestQuiet); over > 0ns)
        latest -= period * ((over + period - 1ns) / period);
    latest = std::max(latest, due);

    waitedOn_.assign(1, {.fd = connection_, .events = POLLIN, .revents = 0});
    for (const int descriptor : descriptors)
        waitedOn_.push_back({.fd = descriptor, .events = POLLIN, .revents = 0});
    for (Clock::time_point now = Clock::now(); now < latest; now = Clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(latest - now).count();
        const timespec wait{.tv_sec = left / 1'000'000'000, .tv_nsec = left % 1'000'000'000};
        // Something to read, or a signal, which SDL may have to turn into an event.
        if (const int ready = ppoll(waitedOn_.data(), waitedOn_.size(), &wait, nullptr); ready != 0) {
            const Clock::duration late = std::max(Clock::now() - due, Clock::duration::zero());
            const Clock::time_point frame = due + period * ((late + period - 1ns) / period);
            if (ready < 0 || waitedOn_.front().revents != 0) return fetchAt(frame);
            std::this_thread::sleep_until(frame);  // news for the game alone; the display stays quiet
            return {frame, false};
        }
    }
    std::this_thread::sleep_until(latest);
    return {latest, false};
}

FrameWait::Wake FrameWait::fetchAt(Clock::time_point frame) {
    std::this_thread::sleep_until(frame);
    fetched_ = frame;
    return {frame, true};
}

}  // namespace moonharbor::engine
