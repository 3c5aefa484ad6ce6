// Decodes picture files side by side on threads of its own, and hands their strips to the one that made it.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PictureReader.h"

namespace moonharbor::engine {

class Decoders {
public:
    struct Job {
        std::string file;
        int halvings = 0;
    };

    struct Result {
        std::size_t job = 0;
        std::optional<Strip> strip;  // absent: the file is damaged, and nothing more comes of it
    };

    /// Jobs are begun in their order.
    explicit Decoders(std::vector<Job> jobs);
    ~Decoders();

    /// Waits for a result, and answers nothing once all are taken. A job's strips come in order.
    std::optional<Result> next();

private:
    void work();
    void deliver(Result result);

    const std::vector<Job> jobs_;
    std::mutex mutex_;
    std::condition_variable hasResult_;
    std::condition_variable hasRoom_;
    std::deque<Result> results_;
    std::size_t begun_ = 0;
    std::size_t finished_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace moonharbor::engine
