// A program of the system's, in a process of the bench's own that ends with the bench, however it ends.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace moonharbor::bench {

using Environment = std::vector<std::pair<std::string, std::string>>;

class Process {
public:
    struct Setup {
        Environment environment;  // set in the new process, beside what the bench has
        bool readsOutput = false;
        std::string errorsTo = "/dev/null";
    };

    /// `commandLine` begins with the name of a program on the PATH.
    explicit Process(const std::vector<std::string>& commandLine, const Setup& setup);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t pid() const { return pid_; }

    /// The read end of its standard output, when the setup asked for it.
    int output() const { return output_; }

    /// Sends the signal and waits for the end.
    void end(int signal);

    /// Waits for it to end of itself, and answers whether it succeeded.
    bool wait();

private:
    pid_t pid_ = 0;
    int output_ = -1;
};

struct Ran {
    bool succeeded = false;  // it ended of itself, with success
    std::string output;
};

/// Runs a program to its end, or kills it after `timeout`.
Ran run(const std::vector<std::string>& commandLine, const Environment& environment = {},
        std::chrono::milliseconds timeout = std::chrono::seconds(10));

/// The same, and throws unless it succeeded.
std::string runToEnd(const std::vector<std::string>& commandLine, const Environment& environment = {});

}  // namespace moonharbor::bench
