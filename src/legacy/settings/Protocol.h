// The messages behind the settings screen: the nickname, the portrait and the guild.
#pragma once

#include "wire/Message.h"

namespace moonharbor::legacy {

struct CGRename {
    std::string name;
    WIRE_MESSAGE(CGRename, name)
};

struct GCRename {
    std::optional<int> ret;  // 0 success, else a NamingError of MasterDefine
    std::string name;
    int renameCnt = 0;  // with this one
    WIRE_MESSAGE(GCRename, ret, name, renameCnt)
};

struct CGChangeBody {
    int bodyId = 0;
    WIRE_MESSAGE(CGChangeBody, bodyId)
};

struct GCChangeBody {
    std::optional<int> ret;  // 0 success
    int bodyId = 0;
    WIRE_MESSAGE(GCChangeBody, ret, bodyId)
};

struct CGGuildInfoQuery {
    WIRE_MESSAGE(CGGuildInfoQuery)
};

/// Answers the query, and also leaving or dissolving the guild.
struct GCGuildInfoQuery {
    int guildId = 0;  // 0 for none
    std::string name;
    int pos = 0;  // the player's position
    WIRE_MESSAGE(GCGuildInfoQuery, guildId, name, pos)
};

struct CGGuildQuit {
    WIRE_MESSAGE(CGGuildQuit)
};

struct CGGuildDestroy {
    WIRE_MESSAGE(CGGuildDestroy)
};

using SettingsProtocol = wire::Module<CGRename, GCRename, CGChangeBody, GCChangeBody, CGGuildInfoQuery,
                                      GCGuildInfoQuery, CGGuildQuit, CGGuildDestroy>;

}  // namespace moonharbor::legacy
