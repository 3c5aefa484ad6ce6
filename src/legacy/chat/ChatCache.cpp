/*
 * Keeps a channel's lines as one JSON array, stored as text through Master under a key for each
 * channel. Both directions name the fields by hand, so a new field of ChatItem must be added to
 * toLine and toRecord alike, or it is lost on the way.
 */
#include "legacy/chat/ChatCache.h"

#include <nlohmann/json.hpp>

#include "core/utils/Json.h"
#include "modules/master/Master.h"

namespace moonharbor::legacy::ChatCache {

namespace {

constexpr std::string_view kModule = "chat";

// The key holds the channel's number, 2 for private lines giving "chatbox_2", so renumbering
// ChatType would cut off what is already stored.
std::string keyOf(ChatDefine::ChatType type) {
    return "chatbox_" + std::to_string(type);
}

ChatItem toLine(ChatDefine::ChatType type, const nlohmann::json& record) {
    // A field that yields no text becomes empty instead of costing the whole line.
    const auto text = [&](std::string_view key) { return Json::text(Json::field(record, key)).value_or(""); };
    // The channel comes from the caller; the stored chatType is not read back.
    return {.type = type,
            .senderName = text("senderName"),
            .senderAccount = text("senderAccount"),
            .content = text("content"),
            .receiverName = text("receiverName"),
            .lv = Json::integer(Json::field(record, "lv")).value_or(1),
            .time = Json::integer64(Json::field(record, "time")).value_or(0),
            .guildName = text("guildName"),
            .bodyId = Json::integer(Json::field(record, "bodyId")).value_or(0)};
}

nlohmann::json toRecord(const ChatItem& line) {
    return {
        {"chatType", line.type},   {"senderName", line.senderName},     {"senderAccount", line.senderAccount},
        {"content", line.content}, {"receiverName", line.receiverName}, {"lv", line.lv},
        {"time", line.time},       {"guildName", line.guildName},       {"bodyId", line.bodyId}};
}

}  // namespace

ChatLines read(ChatDefine::ChatType type) {
    const auto records = Json::parse(Master::getInstance().getDBStrVal(kModule, keyOf(type)));
    ChatLines lines;
    if (!records.is_array()) return lines;
    for (const auto& record : records) {
        if (record.is_object()) lines.push_back(toLine(type, record));
    }
    return lines;
}

void write(ChatDefine::ChatType type, const ChatLines& lines) {
    auto records = nlohmann::json::array();
    for (const ChatItem& line : lines) {
        records.push_back(toRecord(line));
    }
    // Replaces the whole stored list, so callers pass every line they want kept.
    Master::getInstance().setDBStrVal(kModule, keyOf(type), Json::write(records));
}

}  // namespace moonharbor::legacy::ChatCache
