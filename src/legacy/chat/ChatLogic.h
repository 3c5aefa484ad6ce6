// The chat's histories and its private partner, and the way out for a line. Private lines are kept on the
// device; the other channels last for the session.
#pragma once

#include <map>
#include <string>

#include "core/base/EventDispatcher.h"
#include "engine/base/Service.h"
#include "legacy/chat/ChatCache.h"

namespace moonharbor::legacy {

/// Both are empty until a partner is chosen.
struct ChatTarget {
    std::string account;
    std::string name;
};

class ChatLogic : public EventDispatcher, public Service<ChatLogic> {
public:
    using ChatType = ChatDefine::ChatType;

    /// Raised once the line is in its history.
    static constexpr Channel<ChatItem> LineAdded{"lineAdded"};

    ChatTarget target;

    /// These two read the private lines anew.
    const std::map<ChatType, ChatLines>& getChatList();
    const ChatLines& getChatByType(ChatType type);
    static ChatLines getChatBox(ChatType type) { return ChatCache::read(type); }

    /// A private line is added at once, before the server has answered. "gm_leak" replaces the scene.
    void sendChat(ChatType type, const std::string& content, const ChatTarget& to = {});
    void addChat(const ChatItem& line);

private:
    std::map<ChatType, ChatLines> chat_;
};

}  // namespace moonharbor::legacy
