// Named first-in-first-out queues in the local table store, so that what is queued outlives a restart.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "legacy/utils/Record.h"

namespace moonharbor::engine {
struct HttpRequest;
}

namespace moonharbor::legacy {

/// All objects of one name are the same queue.
class Queue {
public:
    struct Item {
        std::int64_t id = 0;
        Value value;
    };

    /// False when it could not be stored.
    bool push(const Value& value);

    /// Queues {reqType, url}, and for a POST also {reqDataSize, reqData}: the body, cut to `reqDataSize`
    /// bytes.
    bool pushRequest(const engine::HttpRequest& req, std::size_t reqDataSize = std::string::npos);

    /// The oldest item. Absent when there is none, or when it could not be taken out.
    std::optional<Item> pop();

private:
    friend class QueueManager;

    explicit Queue(std::string name) : name_(std::move(name)) {}

    std::string name_;
};

class QueueManager : public Service<QueueManager> {
public:
    /// Puts the table in place, once a run. The store must be open.
    void init();

    Queue getQueue(std::string name);

private:
    bool hasTable_ = false;
};

}  // namespace moonharbor::legacy
