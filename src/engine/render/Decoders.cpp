#include "engine/render/Decoders.h"

#include <algorithm>

#include "engine/base/SdlThreadScope.h"

namespace moonharbor::engine {
namespace {

constexpr std::size_t kMostThreads = 6;
constexpr std::size_t kMostWaiting = 8;

}  // namespace

Decoders::Decoders(std::vector<Job> jobs) : jobs_(std::move(jobs)) {
    while (threads_.size() < std::min(jobs_.size(), kMostThreads))
        threads_.emplace_back([this] { work(); });
}

// A thread that waits for room could not be joined.
Decoders::~Decoders() {
    while (next()) {
    }
}

std::optional<Decoders::Result> Decoders::next() {
    std::unique_lock lock(mutex_);
    hasResult_.wait(lock, [this] { return !results_.empty() || finished_ == jobs_.size(); });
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
    while (begun_ < jobs_.size()) {
        const std::size_t index = begun_++;
        const Job& job = jobs_[index];
        lock.unlock();
        const auto take = [&](Strip strip) {
            for (int i = 0; i < job.halvings; ++i)
                strip = strip.halved();
            deliver({index, std::move(strip)});
        };
        if (!readStrips(job.file, take)) deliver({index, std::nullopt});
        lock.lock();
        ++finished_;
    }
    hasResult_.notify_one();
}

void Decoders::deliver(Result result) {
    std::unique_lock lock(mutex_);
    hasRoom_.wait(lock, [this] { return results_.size() < kMostWaiting; });
    results_.push_back(std::move(result));
    hasResult_.notify_one();
}

}  // namespace moonharbor::engine
