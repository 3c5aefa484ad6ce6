// One game server of the server list.
#pragma once

#include <optional>
#include <string>

namespace moonharbor {

struct ServerEntry {
    static constexpr int kStateMaintenance = 2;

    int sid = 0;
    std::string name;
    std::optional<int> isOnline;
    std::optional<int> isOpen;
    std::optional<std::string> openMsg;
    std::optional<int> clientType;
    std::optional<std::string> ip;
    std::optional<int> port;
    int tag = 1;
    int state = 1;
    int version = 0;  ///< above 0 it overrides the global resource version
    std::string serverId = "s1";
    std::optional<std::string> coreVersion;
    std::optional<std::string> resourceURL;

    /// A copy that is offline, open, without a notice and for test clients, wherever this one does not say.
    ServerEntry withDefaults() const {
        ServerEntry entry = *this;
        entry.isOnline = isOnline.value_or(0);
        entry.isOpen = isOpen.value_or(1);
        entry.openMsg = openMsg.value_or("");
        entry.clientType = clientType.value_or(3);
        return entry;
    }
};

}  // namespace moonharbor
