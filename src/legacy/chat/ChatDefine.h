// The chat's channels, limits and refusals.
#pragma once

#include <string_view>

#include "legacy/config/ChatConfig.h"

namespace moonharbor::legacy::ChatDefine {

enum ChatType : int { TYPE_SYSTEM = 0, TYPE_WORLD = 1, TYPE_PRIVATE = 2, TYPE_GUILD = 3 };

inline constexpr int MAX_LINE = 20;              // of a channel in memory, and of the panel's list
inline constexpr int CHAT_MAX_CONTENT_LEN = 25;  // characters
inline constexpr int kMaxCachedLines = 50;       // private lines on the device

// The server applies these two. The system channel has no rule, and throws.
constexpr int CHAT_TIME_INTERVAL(ChatType type) {
    return ChatConfig.at(type - TYPE_WORLD).interval;
}
constexpr int CHAT_TIMES(ChatType type) {
    return ChatConfig.at(type - TYPE_WORLD).times;
}

enum ERR_CODE : int {
    ADMIN_FORBID = 1,
    CHAT_COOL_DOWN,
    TARGET_NOT_EXIST,
    TALK_TO_SELF,
    TALK_TO_STRANGER,
    CONTENT_PASS,
    CHAT_TIMES_OVER,
    NO_GUILD,
};

constexpr std::string_view ERR_TXT(int code) {
    switch (code) {
        case ADMIN_FORBID: return "禁止发言";
        case CHAT_COOL_DOWN: return "您说话太快了";
        case TARGET_NOT_EXIST: return "对方不在线";
        case TALK_TO_SELF: return "能对自己聊天";
        case TALK_TO_STRANGER: return "对方拒绝陌生人消息";
        case CONTENT_PASS: return "发言内容过长";
        case CHAT_TIMES_OVER: return "聊天次数过多";
        case NO_GUILD: return "没有帮会";
        default: return "操作失败";
    }
}

}  // namespace moonharbor::legacy::ChatDefine
