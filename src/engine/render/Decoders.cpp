/*
 * Groups the jobs by file, then lets worker threads take parts from one queue while the caller
 * takes strips from another of limited length. One mutex guards both queues and the count of parts
 * in work, and decoding runs outside it. Workers stop while the result queue is full, so the
 * caller has to keep taking results, and the destructor drains what is left.
 */
#include "engine/render/Decoders.h"

#include <algorithm>

#include "engine/base/SdlThreadScope.h"

namespace moonharbor::engine {
namespace {

constexpr std::size_t kMostThreads = 6;
constexpr std::size_t kMostWaiting = 8;

}  // namespace

Decoders::Decoders(std::vector<Job> jobs) : jobs_(std::move(jobs)) {
    for (std::size_t job = 0; job < jobs_.size(); ++job) {
        const auto sameFile = std::ranges::find(
            files_, jobs_[job].file,
            [this](const auto& file) -> const std::string& { return jobs_[file.front()].file; });
        if (sameFile != files_.end()) {
            sameFile->push_back(job);
            std::ranges::sort(*sameFile, {}, [this](std::size_t other) { return jobs_[other].halvings; });
        } else {
            todo_.push_back({files_.size(), 0});
            files_.push_back({job});
        }
    }
    // Started last, because the workers read files_ without the lock.
    while (threads_.size() < std::min(files_.size(), kMostThreads))
        threads_.emplace_back([this] { work(); });
}

// A thread that waits for room could not be joined.
Decoders::~Decoders() {
    while (next()) {
    }
}

std::optional<Decoders::Result> Decoders::next() {
    std::unique_lock lock(mutex_);
    // Parts found after the threads began may want more of them.
    while (threads_.size() < kMostThreads && todo_.size() > threads_.size())
        threads_.emplace_back([this] { work(); });
    hasResult_.wait(lock, [this] { return !results_.empty() || isDone(); });
    if (results_.empty()) return std::nullopt;
    std::optional<Result> result(std::in_place);
    std::swap(*result, results_.front());
    results_.pop_front();
    hasRoom_.notify_one();
    return result;
}

void Decoders::work() {
    const SdlThreadScope scope;
    std::unique_lock lock(mutex_);
    while (true) {
        // An empty queue is not the end while a part is in work, since a file's first part may
        // still add others.
        hasWork_.wait(lock, [this] { return !todo_.empty() || working_ == 0; });
        if (todo_.empty()) break;
        const Part part = todo_.front();
        todo_.pop_front();
        ++working_;
        lock.unlock();
        decode(part);
        lock.lock();
        // Counted down only after the part's strips are delivered, so next() cannot report the end
        // too early.
        --working_;
        if (isDone()) {
            hasWork_.notify_all();
            hasResult_.notify_one();
        }
    }
}

void Decoders::decode(Part part) {
    const std::vector<std::size_t>& sizes = files_[part.file];
    const std::string& file = jobs_[sizes.front()].file;
    if (part.part == 0) {
        const int parts = countParts(file);
        const std::unique_lock lock(mutex_);
        // Pushed from last to first, so that of four parts 1, 2 and 3 are taken in that order.
        for (int other = parts - 1; other > 0; --other)
            todo_.push_front({part.file, other});
        if (parts > 1) hasWork_.notify_all();
    }
    // Halves on from the previous size, which needs the jobs sorted: for 0, 1 and 3 halvings the
    // strip is halved once, then twice more.
    const auto take = [&](Strip strip) {
        int halvings = 0;
        for (const std::size_t job : sizes) {
            for (; halvings < jobs_[job].halvings; ++halvings)
                strip = strip.halved();
            if (job != sizes.back()) deliver({job, strip});
        }
        deliver({sizes.back(), std::move(strip)});
    };
    // A failure may follow strips already delivered, so each job of the file is told.
    if (!readStrips(file, part.part, take)) {
        for (const std::size_t job : sizes)
            deliver({job, std::nullopt});
    }
}

void Decoders::deliver(Result result) {
    std::unique_lock lock(mutex_);
    hasRoom_.wait(lock, [this] { return results_.size() < kMostWaiting; });
    results_.push_back(std::move(result));
    hasResult_.notify_one();
}

}  // namespace moonharbor::engine
