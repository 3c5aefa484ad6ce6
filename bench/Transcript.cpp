/*
 * A reader thread collects the program's lines until reading throws, which marks the end. Callers
 * search them under the same mutex, and each new line, or the end, wakes those who wait.
 * awaitLine() moves a cursor forward, while said() searches from the first line and leaves the
 * cursor alone.
 */
#include "Transcript.h"

#include <algorithm>
#include <csignal>

#include <fmt/core.h>

#include "engine/base/Contract.h"

namespace moonharbor::bench {

Transcript::Transcript(const std::function<test::Program()>& start)
    : program_(start()), reader_(&Transcript::read, this) {}

Transcript::~Transcript() {
    kill(program_.pid(), SIGKILL);  // which ends its output, and so the reader
    reader_.join();
}

void Transcript::read() {
    try {
        for (;;) {
            std::string line = program_.awaitLine("");
            const std::lock_guard lock(mutex_);
            lines_.push_back(std::move(line));
            added_.notify_all();
        }
    } catch (const std::exception&) {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        added_.notify_all();
    }
}

std::string Transcript::awaitLine(std::string_view words, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Lines passed over are behind later calls too: awaiting "b" and then "a" misses an "a"
        // that came first.
        for (; awaited_ < lines_.size(); ++awaited_) {
            if (lines_[awaited_].find(words) != std::string::npos) return lines_[awaited_++];
        }
        // Checked after the search, so a line said just before the end is still found.
        require(!ended_, fmt::format("the program ended before it said: {}", words));
        // A line that arrives right at the deadline is still searched.
        require(added_.wait_until(lock, deadline) == std::cv_status::no_timeout || awaited_ < lines_.size(),
                fmt::format("the program did not say in {} s: {}", timeout.count(), words));
    }
}

bool Transcript::said(std::string_view words) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(
        lines_, [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

bool Transcript::hasEnded() const {
    const std::lock_guard lock(mutex_);
    return ended_;
}

}  // namespace moonharbor::bench
