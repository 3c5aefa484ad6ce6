// One of the real programs, whose output is read as it comes, so that it never waits on a full pipe, and
// awaited with a deadline, so that a program that hangs stops the bench instead of holding it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/engine/Program.h"

namespace moonharbor::bench {

class Transcript {
public:
    /// Keeps the program that `start` starts, until this ends it.
    explicit Transcript(const std::function<test::Program()>& start);
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;
    ~Transcript();

    const test::Program& program() const { return program_; }

    /// The next line after the one last awaited that holds `words`; throws when the program ends or the time
    /// runs out first.
    std::string awaitLine(std::string_view words, std::chrono::seconds timeout = std::chrono::seconds(30));

    /// Whether any line so far holds `words`.
    bool said(std::string_view words) const;

    /// Whether its output has ended, as it does when the program ends.
    bool hasEnded() const;

private:
    void read();

    test::Program program_;
    mutable std::mutex mutex_;
    std::condition_variable added_;
    std::vector<std::string> lines_;
    std::size_t awaited_ = 0;  // lines before this one are behind us
    bool ended_ = false;
    std::thread reader_;
};

}  // namespace moonharbor::bench
