// The handlers of the session's messages.
#pragma once

#include "modules/master/Protocol.h"

namespace moonharbor {

struct MasterEventHandler {
    static void onGCLoginAuth(const GCLoginAuth& reply);
    static void onGCAskLogin(const GCAskLogin& reply);
    static void onGCReLogin(const GCReLogin& reply);
    static void onGCHumanInfo(const GCHumanInfo& message);
    static void onGCInitInfo(const GCInitInfo& reply);
    static void onGCSettings(const GCSettings& message);
    static void onGCHEARTBEAT(const GCHEARTBEAT& reply);
    static void onGCDisconnect(const GCDisconnect& message);
    static void onGCError(const GCError& message);
    static void onGCKick(const GCKick& message);
    static void onGCGiftCode(const GCGiftCode& reply);

    /// GC_CHANGE_BODY has no template, so no packet reaches this.
    static void onGCChangeBody(int ret, int bodyId);
};

}  // namespace moonharbor
