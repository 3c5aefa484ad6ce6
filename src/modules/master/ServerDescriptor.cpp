/*
 * Reads the descriptor service's JSON into a ServerDescriptor, publishes it in Config and keeps a
 * record of a server in the key-value store. `parse` and `parseList` share the same field readers
 * and differ in where the servers lie and which keys hold the address. `configSvr` writes the list
 * that `preferredServer` later reads, and the latter requires it to be non-empty.
 */
#include "modules/master/ServerDescriptor.h"

#include <nlohmann/json.hpp>

#include "core/utils/Json.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/io/KeyValueStore.h"
#include "platform/Config.h"
#include "wire/LogText.h"

namespace moonharbor {

using engine::KeyValueStore;
using nlohmann::json;

namespace {

constexpr std::string_view kHistoryKey = "HISTORY_SVR";
// The id that `readServer` gives an entry; `readEntry` replaces it when the record has a "sid" of
// its own.
constexpr int kDescriptorSid = 99;
constexpr double kDescriptorTimeout = 7;  // seconds

std::optional<std::string> text(const json& record, std::string_view key) {
    return Json::text(Json::field(record, key));
}

std::optional<int> integer(const json& record, std::string_view key) {
    return Json::integer(Json::field(record, key));
}

/// The fields that an answer and a whole entry have in common.
ServerEntry readServer(const json& record, std::string_view ipKey, std::string_view portKey) {
    const ServerEntry entry{.sid = kDescriptorSid,
                            .name = text(record, "name").value_or("test"),
                            .isOnline = integer(record, "isOnline"),
                            .isOpen = integer(record, "isOpen"),
                            .openMsg = text(record, "openMsg"),
                            .clientType = integer(record, "clientType"),
                            .ip = text(record, ipKey),
                            .port = integer(record, portKey)};
    return entry.withDefaults();
}

// Lays the remaining fields over an entry whose defaults are already filled in, so each `value_or`
// falls back to what `withDefaults` left. The core version and resource address have no such
// fallback: if the record lacks them, they end up absent.
ServerEntry readEntry(const json& record) {
    ServerEntry entry = readServer(record, "ip", "port");
    entry.sid = integer(record, "sid").value_or(entry.sid);
    entry.tag = integer(record, "tag").value_or(entry.tag);
    entry.state = integer(record, "state").value_or(entry.state);
    entry.version = integer(record, "version").value_or(entry.version);
    entry.serverId = text(record, "serverId").value_or(entry.serverId);
    entry.coreVersion = text(record, "coreVersion");
    entry.resourceURL = text(record, "resourceURL");
    return entry;
}

ServerDescriptor readAnswer(const json& answer, std::vector<ServerEntry> servers) {
    // Zero is the value that refuses the build. The JSON comparison does not convert types, so the
    // string "0" does not refuse it.
    return {.isVersionRefused = Json::field(answer, "isForce") == 0,
            .clientDesc = text(answer, "clientDesc").value_or(""),
            .msg = text(answer, "msg").value_or(""),
            .warnMsg = text(answer, "warnMsg").value_or(""),
            .servers = std::move(servers),
            .resourceURL = text(answer, "resourceURL"),
            .newVersion = integer(answer, "newVersion"),
            .coreVersion = text(answer, "coreVersion")};
}

}  // namespace

std::optional<ServerDescriptor> ServerDescriptor::parse(std::string_view text) {
    // Checked before parsing, so that an oversized text costs no parse.
    if (text.size() > kDescriptorBytes) return std::nullopt;
    const json answer = Json::parse(text);
    if (!answer.is_object()) return std::nullopt;
    return readAnswer(answer, {readServer(answer, "addressIP", "addressPort")});
}

std::optional<ServerDescriptor> ServerDescriptor::parseList(std::string_view text) {
    if (text.size() > kDescriptorBytes) return std::nullopt;
    const json answer = Json::parse(text);
    std::vector<ServerEntry> servers;
    for (const json& record : Json::field(answer, "list")) {
        // A record that is not an object is dropped without failing the whole answer. It takes no
        // place in the list, so with a string as the second of three records, the third becomes
        // position 2 for `preferredServer`.
        if (record.is_object()) servers.push_back(readEntry(record));
    }
    if (servers.empty()) return std::nullopt;
    return readAnswer(answer, std::move(servers));
}

// Replaces all four values together. One that is absent in the answer also clears what Config held
// before, so nothing of an earlier descriptor remains. The "?" and 0 below appear in the log only.
void ServerDescriptor::configSvr() const {
    Config& config = Config::getInstance();
    config.SvrList = servers;
    config.GlobalResourceURL = resourceURL;
    config.GlobalVersion = newVersion;
    config.GlobalCoreVersion = coreVersion;
    for (const ServerEntry& entry : servers) {
        trace("SvrList: {} {} {}:{}", entry.sid, wire::loggable(entry.name),
              wire::loggable(entry.ip.value_or("?")), entry.port.value_or(0));
    }
}

std::string descriptorAddress() {
    const std::string& url = Config::getInstance().ServerURL;
    // An address that already has a query gets a further parameter: one ending in "?p=1" then ends
    // in "?p=1&t=" and the time, while one without a query gets "?t=".
    const bool hasQuery = url.find('?') != std::string::npos;
    return fmt::format("{}{}t={}", url, hasQuery ? '&' : '?', WallClock::getInstance().now());
}

engine::HttpRequest descriptorRequest() {
    return {.url = descriptorAddress(), .timeout = kDescriptorTimeout, .maxBytes = kDescriptorBytes};
}

// The stored "sid" serves as a position counted from 1 and is not compared with the entries' own
// ids. With three servers, 2 gives the second, while 0, 4, 99 or no stored number gives the last.
// The result refers into Config's list, so it must not be kept across a `configSvr`, which
// replaces that list.
const ServerEntry& preferredServer() {
    const auto& servers = Config::getInstance().SvrList;
    require(!servers.empty(), "the server list is empty");
    const json history = Json::parse(KeyValueStore::getInstance().getString(kHistoryKey));
    const int position = integer(history, "sid").value_or(0);
    return position >= 1 && position <= std::ssize(servers) ? servers[position - 1] : servers.back();
}

// Stores the whole entry, though `preferredServer` reads back only its "sid".
void saveHistorySvr(const ServerEntry& entry) {
    json record = {{"sid", entry.sid},     {"name", entry.name},       {"tag", entry.tag},
                   {"state", entry.state}, {"version", entry.version}, {"serverId", entry.serverId}};
    // Leaves out an absent field instead of writing a null for it.
    const auto put = [&](const char* key, const auto& value) {
        if (value) record[key] = *value;
    };
    put("isOnline", entry.isOnline);
    put("isOpen", entry.isOpen);
    put("openMsg", entry.openMsg);
    put("clientType", entry.clientType);
    put("ip", entry.ip);
    put("port", entry.port);
    put("coreVersion", entry.coreVersion);
    put("resourceURL", entry.resourceURL);
    KeyValueStore::getInstance().setString(kHistoryKey, Json::write(record));
    KeyValueStore::getInstance().flush();
}

}  // namespace moonharbor
