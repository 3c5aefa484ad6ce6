/*
 * Starts a helper program on one end of a socket pair and trades bytes for lines with it: a
 * "frame" line sets when its next frame is due, and one byte lets that frame run. The constructor
 * reads the first line, so step() has a due time from the start. Another kind of line, or end of
 * file, becomes the result and stops the exchange.
 */
#include "e2e/GuestProcess.h"

#include <array>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Contract.h"
#include "support/engine/Screenshot.h"

namespace moonharbor::test {

GuestProcess::GuestProcess(int httpPort, const std::string& name) {
    std::array<int, 2> ends{};
    require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0, "no socket pair");

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], kGuestChannel);
    std::string program = programFolder() + "e2e-guest";
    std::string port = std::to_string(httpPort);
    std::string typed = name;
    const std::array<char*, 4> arguments{program.data(), port.data(), typed.data(), nullptr};
    const int error = posix_spawn(&pid_, program.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // While this copy stays open, fgets would see no end of file after the guest dies.
    close(ends[1]);
    require(error == 0, "cannot start " + program);

    channel_ = fdopen(ends[0], "r");
    readLine();
}

// A guest ends when its line closes.
GuestProcess::~GuestProcess() {
    std::fclose(channel_);
    waitpid(pid_, nullptr, 0);
}

void GuestProcess::step(double delay) {
    now_ += delay;
    while (!result_ && nextFrame_ <= now_) {
        // Without MSG_NOSIGNAL a dead guest would kill the test by SIGPIPE.
        send(fileno(channel_), ".", 1, MSG_NOSIGNAL);
        readLine();
    }
}

void GuestProcess::readLine() {
    std::array<char, 1024> buffer{};
    const std::string line = std::fgets(buffer.data(), buffer.size(), channel_) ? buffer.data() : "";
    if (line.starts_with("frame ")) {
        nextFrame_ = std::stod(line.substr(line.find(' ')));
    } else {
        result_ = line;
    }
}

}  // namespace moonharbor::test
