/*
 * Spawns an X server that chooses a free display itself, and waits until it has reported the
 * number through a pipe. The pid goes to the caller, who has to end the process and reap it.
 */
#include "support/engine/Xvfb.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace moonharbor::test {

Xvfb startXvfb(const std::string& screen, std::vector<std::string> options) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    // The child inherits the pipe's write end under the same descriptor number, so the number can
    // be passed as text.
    std::vector<std::string> words{"Xvfb",      "-displayfd", std::to_string(ends[1]), "-screen", "0", screen,
                                   "-nolisten", "tcp"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    // These pointers lead into the strings of `words`, which must stay unchanged until the spawn
    // is over.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Xvfb server;
    const bool started = posix_spawnp(&server.pid, "Xvfb", &quiet, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    // Were this copy of the write end left open, the read below would wait forever for a server
    // that died silently; now it gets end of file and returns 0.
    close(ends[1]);
    std::array<char, 16> number{};
    // One byte stays zero to end the text, so that "42\n" is read as 42 and becomes ":42".
    const ssize_t length = started ? read(ends[0], number.data(), number.size() - 1) : -1;
    close(ends[0]);
    if (length <= 0) throw std::runtime_error("cannot start Xvfb (package xvfb)");
    server.display = ":" + std::to_string(std::atoi(number.data()));
    return server;
}

}  // namespace moonharbor::test
