/*
 * Keeps every queue as rows of one shared table, told apart by the name column and ordered by row
 * id. getQueue() puts the table in place before it hands out a queue, and the queue itself holds
 * just its name, so pushes and pops work straight on the store.
 */
#include "legacy/managers/QueueManager.h"

#include <fmt/core.h>

#include "engine/io/Http.h"
#include "legacy/db/FyDB.h"
#include "legacy/ports/DBStruct.h"

namespace moonharbor::legacy {
namespace {

constexpr const char* kTable = "queue";

}  // namespace

bool Queue::push(const Value& value) {
    return FyDB::instance().insert(kTable, {{"name", name_}, {"value", value}});
}

bool Queue::pushRequest(const engine::HttpRequest& req, std::size_t reqDataSize) {
    Record request{{"reqType", static_cast<std::int64_t>(req.method)}, {"url", req.url}};
    if (req.method == engine::HttpRequest::Method::Post) {
        // A limit of 4 on "abcdef" queues "abcd" with a reqDataSize of 4; a limit beyond the end
        // keeps the whole body.
        const std::string data = req.body.substr(0, reqDataSize);
        request["reqDataSize"] = std::ssize(data);
        request["reqData"] = data;
    }
    return push(request);
}

std::optional<Queue::Item> Queue::pop() {
    FyDB& db = FyDB::instance();
    const auto rows = db.execute(
        fmt::format("SELECT id,value FROM {} WHERE name=? ORDER BY id ASC LIMIT 1", kTable), {name_});
    if (!rows || rows->empty()) return std::nullopt;
    const Record& row = rows->front();
    // Deleted before it is returned, so an item that cannot be deleted stays queued and is not
    // handed out twice.
    if (!db.delete_(kTable, {{"id", row.at("id")}})) return std::nullopt;
    return Item{std::get<std::int64_t>(row.at("id")), row.at("value")};
}

void QueueManager::init() {
    if (!hasTable_) hasTable_ = FyDB::instance().checkTb(kTable, DBStruct::Queue());
}

Queue QueueManager::getQueue(std::string name) {
    init();
    return Queue(std::move(name));
}

}  // namespace moonharbor::legacy
