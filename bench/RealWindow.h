// An X server of the bench's own, so that the real client can be measured in a real window as a player's
// desktop runs it, and tapped as a player taps it.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "Process.h"
#include "engine/render/Bitmap.h"
#include "support/engine/Program.h"

namespace moonharbor::bench {

class RealWindow {
public:
    /// Throws when Xvfb cannot start. A server that `endsWithItsClient` ends when its one client does, so
    /// that it goes with the bench however the bench ends, since the client does.
    explicit RealWindow(bool endsWithItsClient = false);
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;
    ~RealWindow();

    /// The client at 540 x 960 in this server's window, with sound off unless `environment` names a driver
    /// (SDL_AUDIODRIVER).
    test::Program startClient(std::vector<std::string> commandLine,
                              const Environment& environment = {}) const;

    /// Taps the client's window at pixels from its top-left.
    void tap(const test::Program& client, int x, int y) const;

    /// Puts a finger down there, and lifts it where it is.
    void press(const test::Program& client, int x, int y) const;
    void release(const test::Program& client) const;

    /// What the client's window shows.
    engine::Bitmap capture(const test::Program& client) const;

private:
    void point(const test::Program& client, const std::string& actions) const;

    pid_t server_ = 0;
    std::string display_;
};

}  // namespace moonharbor::bench
