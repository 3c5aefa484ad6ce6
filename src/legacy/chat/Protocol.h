// The messages of the chat.
#pragma once

#include "legacy/chat/ChatDefine.h"
#include "wire/Message.h"

namespace moonharbor::legacy {

struct CGChat {
    ChatDefine::ChatType type{};
    std::string content;
    std::string account;  // the private partner's; empty without one
    WIRE_MESSAGE(CGChat, type, content, account)
};

/// One line: on the wire, in the histories and in the panel.
struct ChatItem {
    ChatDefine::ChatType type{};
    std::string senderName;
    std::string senderAccount;
    std::string content;
    std::string receiverName;  // of a private line
    int lv = 1;
    std::int64_t time = 0;  // Unix seconds
    std::string guildName;
    int bodyId = 0;
    WIRE_FIELDS(type, senderName, senderAccount, content, receiverName, lv, time, guildName, bodyId)

    bool operator==(const ChatItem&) const = default;
};

/// The line's fields follow `ret` directly, not as a nested record.
struct GCChat {
    std::optional<int> ret;  // 0 success, else an ERR_CODE
    ChatItem line;
    WIRE_MESSAGE(GCChat, ret, line.type, line.senderName, line.senderAccount, line.content, line.receiverName,
                 line.lv, line.time, line.guildName, line.bodyId)
};

struct GCChatBox {
    std::vector<ChatItem> chatBox;  // what was said to the player while away
    WIRE_MESSAGE(GCChatBox, chatBox)
};

using ChatProtocol = wire::Module<CGChat, GCChat, GCChatBox>;

}  // namespace moonharbor::legacy
