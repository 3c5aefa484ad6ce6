/*
 * Runs a program as a child process and reads its standard output through a pipe. The process is
 * reaped in end(), which sets the pid to 0, so the destructor kills only a child that has not been
 * ended yet.
 */
#include "support/engine/Program.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Contract.h"
#include "support/engine/Screenshot.h"

namespace moonharbor::test {

Program::Program(std::vector<std::string> commandLine, const std::function<void()>& prepare) {
    commandLine.front().insert(0, programFolder());
    std::vector<char*> arguments;
    for (std::string& word : commandLine)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Both ends close themselves on exec, but the copy that dup2() makes as standard output stays
    // open.
    require(pipe2(ends.data(), O_CLOEXEC) == 0, "no pipe");
    pid_ = fork();
    require(pid_ >= 0, "no process");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        prepare();
        execv(arguments.front(), arguments.data());
        // Reached only if execv() fails. It skips the exit handlers and stream buffers inherited
        // from the test.
        std::_Exit(EXIT_FAILURE);
    }
    // While the parent held a write end, its reads would never meet the end of the output.
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
}

Program::~Program() {
    if (pid_ != 0) end(SIGKILL);
    std::fclose(output_);
}

std::string Program::awaitLine(std::string_view words) {
    for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), output_);) {
        if (std::string_view(line.data()).find(words) != std::string_view::npos) return line.data();
    }
    fail("the program ended before it said: " + std::string(words));
}

bool Program::end(int signal) {
    kill(pid_, signal);
    // Draining lets a child that is blocked on a full pipe go on and exit.
    while (std::fgetc(output_) != EOF) {
    }
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace moonharbor::test
