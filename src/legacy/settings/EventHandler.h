// Takes in the answers to the settings screen, once the host has registered it with SettingsProtocol.
#pragma once

#include "legacy/settings/Protocol.h"

namespace moonharbor::legacy {

struct SettingsEventHandler {
    static void onGCRename(const GCRename& reply);
    static void onGCChangeBody(const GCChangeBody& reply);
    static void onGCGuildInfoQuery(const GCGuildInfoQuery& reply);
};

}  // namespace moonharbor::legacy
