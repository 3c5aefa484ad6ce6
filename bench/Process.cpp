/*
 * Starts a program by fork and exec, optionally with a pipe on its standard output, and collects
 * it when it ends. A nonzero pid_ means a child that is still to be waited for; end and wait both
 * reset it, so that the destructor cannot signal a number the system has since given to another
 * process. The functions run and runToEnd build on this: they read the pipe to its end first and
 * ask for the exit status after.
 */
#include "Process.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Contract.h"

namespace moonharbor::bench {

Process::Process(const std::vector<std::string>& commandLine, const Setup& setup) {
    // Everything is made here: between fork and exec a process with threads may not allocate.
    std::vector<std::string> words = commandLine;
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // The part before '=', or the whole entry if it has none. An inherited DISPLAY=:0 is left
        // out when the setup names DISPLAY, so the child finds one value and not two.
        const std::string_view name =
            std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        if (std::ranges::find(setup.environment, name, &Environment::value_type::first) ==
            setup.environment.end())
            variables.emplace_back(*variable);
    }
    for (const auto& [name, value] : setup.environment)
        variables.push_back(fmt::format("{}={}", name, value));
    // The arrays point into the strings' own buffers, so words and variables must stay unchanged
    // until exec. The null at the end is how exec finds the length.
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        pointers.reserve(strings.size() + 1);
        for (std::string& string : strings)
            pointers.push_back(string.data());
        pointers.push_back(nullptr);
        return pointers;
    };
    const std::vector<char*> arguments = pointers(words);
    const std::vector<char*> environment = pointers(variables);

    std::array<int, 2> ends{-1, -1};
    // Close-on-exec keeps both ends out of the programs started; the copy that dup2 makes for the
    // child's standard output does not inherit the flag.
    require(!setup.readsOutput || pipe2(ends.data(), O_CLOEXEC) == 0, "no pipe");
    pid_ = fork();
    require(pid_ >= 0, "no process");
    if (pid_ == 0) {
        // Forked from the thread that keeps it: it dies with that thread, which lives as long as the bench.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int nothing = open("/dev/null", O_RDWR);
        const int errors = open(setup.errorsTo.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(nothing, STDIN_FILENO);
        dup2(setup.readsOutput ? ends[1] : nothing, STDOUT_FILENO);
        dup2(errors < 0 ? nothing : errors, STDERR_FILENO);
        execvpe(arguments.front(), arguments.data(), environment.data());
        // Reached only if exec failed. _Exit skips the exit handlers and the buffered output
        // copied from the bench; the code makes wait answer false.
        std::_Exit(127);
    }
    if (setup.readsOutput) {
        // While the bench held a write end itself, reading would never come to an end of file, and
        // run would sit out its timeout.
        close(ends[1]);
        output_ = ends[0];
    }
}

Process::~Process() {
    if (pid_ != 0) end(SIGKILL);
    if (output_ >= 0) close(output_);
}

void Process::end(int signal) {
    if (pid_ == 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

bool Process::wait() {
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    // Death by a signal counts as failure, as does any exit code but zero.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

Ran run(const std::vector<std::string>& commandLine, const Environment& environment,
        std::chrono::milliseconds timeout) {
    Process process(commandLine, {.environment = environment, .readsOutput = true});
    Ran ran;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        using std::chrono::milliseconds;
        // Measured anew on each pass, so a program that keeps trickling output gains no time: with
        // 10 seconds allowed and a piece after 4, the next poll waits 6 at most.
        const auto left =
            std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = process.output(), .events = POLLIN, .revents = 0};
        // Leaves with the output so far and succeeded still false; the destructor of process then
        // kills the program.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return ran;
        std::array<char, 4096> bytes{};
        const ssize_t length = read(process.output(), bytes.data(), bytes.size());
        if (length <= 0) break;
        ran.output.append(bytes.data(), static_cast<std::size_t>(length));
    }
    ran.succeeded = process.wait();
    return ran;
}

std::string runToEnd(const std::vector<std::string>& commandLine, const Environment& environment) {
    Ran ran = run(commandLine, environment);
    require(ran.succeeded, fmt::format("failed: {}", fmt::join(commandLine, " ")));
    // A member is not moved out by a plain return, so the move spares a copy.
    return std::move(ran.output);
}

}  // namespace moonharbor::bench
