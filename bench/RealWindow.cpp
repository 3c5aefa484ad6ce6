#include "RealWindow.h"

#include <array>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Contract.h"

extern char** environ;

namespace moonharbor::bench {

RealWindow::RealWindow() {
    std::array<int, 2> ends{};
    require(pipe(ends.data()) == 0, "no pipe");
    const std::string fd = std::to_string(ends[1]);
    std::vector<std::string> words{"Xvfb", "-displayfd",   fd,          "-screen",
                                   "0",    "1080x1920x24", "-nolisten", "tcp"};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const bool started = posix_spawnp(&server_, "Xvfb", &quiet, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    close(ends[1]);
    std::array<char, 16> number{};
    const ssize_t length = started ? read(ends[0], number.data(), number.size() - 1) : -1;
    close(ends[0]);
    require(length > 0, "cannot start Xvfb (package xvfb)");
    display_ = fmt::format(":{}", std::atoi(number.data()));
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
