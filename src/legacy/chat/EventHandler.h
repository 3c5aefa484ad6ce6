// Takes in the chat's messages, once the host has registered it with ChatProtocol.
#pragma once

#include "legacy/chat/Protocol.h"

namespace moonharbor::legacy {

struct ChatEventHandler {
    static void onGCChat(const GCChat& message);
    static void onGCChatBox(const GCChatBox& message);
};

}  // namespace moonharbor::legacy
