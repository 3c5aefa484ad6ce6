/*
 * Runs a virtual X server and drives a client in it from outside, through the xdotool program.
 * Clients are pointed to the server by DISPLAY, and their windows are found by process id at each
 * touch or capture, so no window id is kept here. The destructor stops the server and collects it.
 */
#include "RealWindow.h"

#include <csignal>
#include <cstdlib>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "WindowCapture.h"
#include "engine/base/Contract.h"
#include "support/engine/Xvfb.h"

namespace moonharbor::bench {
namespace {

// A shell substitution, to be put into a longer command. It sets DISPLAY itself, since an
// assignment before the outer command does not reach it. The search waits until a window exists,
// and the first one found is taken.
std::string windowOf(const std::string& display, const test::Program& client) {
    return fmt::format("$(DISPLAY={} xdotool search --sync --pid {} | head -1)", display, client.pid());
}

}  // namespace

RealWindow::RealWindow(bool endsWithItsClient) {
    const test::Xvfb server =
        test::startXvfb("1080x1920x24", endsWithItsClient ? std::vector<std::string>{"-terminate"}
                                                          : std::vector<std::string>{});
    server_ = server.pid;
    display_ = server.display;
}

RealWindow::~RealWindow() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

test::Program RealWindow::startClient(std::vector<std::string> commandLine,
                                      const Environment& environment) const {
    commandLine.insert(commandLine.end(), {"--size", "540x960"});
    return test::Program(std::move(commandLine), [display = display_, &environment] {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // Set last and overwriting, so the caller's values win even over the two above. The map is
        // held by reference and must outlive the callback's run.
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
    });
}

void RealWindow::tap(const test::Program& client, int x, int y) const {
    point(client, fmt::format("{} {} click 1", x, y));
}

void RealWindow::press(const test::Program& client, int x, int y) const {
    // The button stays down in the server after xdotool has ended, until release lifts it.
    point(client, fmt::format("{} {} mousedown 1", x, y));
}

void RealWindow::release(const test::Program&) const {
    // Where the finger is: the client has this server to itself.
    require(std::system(fmt::format("DISPLAY={} xdotool mouseup 1", display_).c_str()) == 0,
            "cannot touch the window (package xdotool)");
}

void RealWindow::point(const test::Program& client, const std::string& actions) const {
    // Blocks until the shell is done. A tap at 100, 200 becomes "mousemove --window ID 100 200
    // click 1", one xdotool call that moves and then clicks.
    const int code = std::system(fmt::format("DISPLAY={} xdotool mousemove --window {} {}", display_,
                                             windowOf(display_, client), actions)
                                     .c_str());
    require(code == 0, "cannot touch the window (package xdotool)");
}

engine::Bitmap RealWindow::capture(const test::Program& client) const {
    const std::string windows =
        runToEnd({"xdotool", "search", "--pid", std::to_string(client.pid())}, {{"DISPLAY", display_}});
    // Several windows come one to a line, and stoul stops at the first line's end. With no window
    // there is no number, and it throws.
    return captureWindow(display_, std::stoul(windows));
}

}  // namespace moonharbor::bench
