// Decodes picture files side by side on threads of its own, and hands their strips to the one that made it.
// A file written in parts is decoded by as many threads as are free, and a file wanted at several sizes once.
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
        std::optional<Strip>
            strip;  // absent: the file is damaged, and what else comes of it is to be ignored
    };

    /// Jobs are begun in their order.
    explicit Decoders(std::vector<Job> jobs);
    ~Decoders();

    /// Waits for a result, and answers nothing once all are taken. A job's strips come in any order.
    std::optional<Result> next();

private:
    struct Part {
        std::size_t file = 0;  // of files_
        int part = 0;
    };

    void work();
    void decode(Part part);
    void deliver(Result result);
    bool isDone() const { return todo_.empty() && working_ == 0; }

    const std::vector<Job> jobs_;
    std::vector<std::vector<std::size_t>> files_;  // the jobs of each file, the finest first
    std::mutex mutex_;
    std::condition_variable hasResult_;
    std::condition_variable hasRoom_;
    std::condition_variable hasWork_;
    std::deque<Result> results_;
    std::deque<Part> todo_;  // the first part of a job finds the others, which go first
    std::size_t working_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace moonharbor::engine
