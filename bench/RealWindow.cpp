#include "RealWindow.h"

#include <csignal>
#include <cstdlib>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Contract.h"
#include "support/engine/Xvfb.h"

namespace moonharbor::bench {

RealWindow::RealWindow() {
    const test::Xvfb server = test::startXvfb("1080x1920x24");
    server_ = server.pid;
    display_ = server.display;
}

RealWindow::~RealWindow() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

test::Program RealWindow::startClient(std::vector<std::string> commandLine) const {
    commandLine.insert(commandLine.end(), {"--size", "540x960"});
    return test::Program(std::move(commandLine), [display = display_] {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    });
}

void RealWindow::tap(const test::Program& client, int x, int y) const {
    const std::string window =
        fmt::format("$(DISPLAY={} xdotool search --sync --pid {} | head -1)", display_, client.pid());
    const int code = std::system(
        fmt::format("DISPLAY={} xdotool mousemove --window {} {} {} click 1", display_, window, x, y)
            .c_str());
    require(code == 0, "cannot tap the window (package xdotool)");
}

}  // namespace moonharbor::bench
