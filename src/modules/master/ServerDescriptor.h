// The descriptor service's answer: which game server this build must use, and whether it may play at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Http.h"
#include "platform/ServerEntry.h"

namespace moonharbor {

struct ServerDescriptor {
    bool isVersionRefused = false;
    std::string clientDesc;  ///< why it is refused
    std::string msg;         ///< a notice after which start-up goes on
    std::string warnMsg;     ///< a notice on which it stops
    std::vector<ServerEntry> servers;
    std::optional<std::string> resourceURL;
    std::optional<int> newVersion;
    std::optional<std::string> coreVersion;

    /// Absent unless the text is a JSON object of at most kDescriptorBytes. It describes exactly one server.
    static std::optional<ServerDescriptor> parse(std::string_view text);

    /// The same for an answer that holds whole server entries under "list"; absent when it holds none.
    static std::optional<ServerDescriptor> parseList(std::string_view text);

    /// Makes these the server list and the global versions of Config.
    void configSvr() const;
};

/// An honest answer names a few servers and carries a notice or two, in a few kilobytes.
inline constexpr std::size_t kDescriptorBytes = engine::HttpRequest::kAnswerBytes;

/// The build's descriptor address with the current time, which keeps caches out of the way.
std::string descriptorAddress();

/// A request for that address, with the descriptor's time-out and the most bytes that its answer may have.
engine::HttpRequest descriptorRequest();

/// The entry at the position stored under "HISTORY_SVR" if the list has one there, else the last.
const ServerEntry& preferredServer();
void saveHistorySvr(const ServerEntry& entry);

}  // namespace moonharbor
