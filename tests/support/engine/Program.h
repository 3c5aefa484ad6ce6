// One of the real programs, running in a process of its own with no display and no sound.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace moonharbor::test {

class Program {
public:
    /// `commandLine` begins with the name of a program beside the test's. `prepare` runs in the new process.
    explicit Program(
        std::vector<std::string> commandLine, const std::function<void()>& prepare = [] {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    pid_t pid() const { return pid_; }

    /// The next line of its output that holds `words`; throws when the program ends first.
    std::string awaitLine(std::string_view words);

    /// Sends the signal, waits for the end, and answers whether that was an orderly one.
    bool end(int signal);

private:
    pid_t pid_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace moonharbor::test
