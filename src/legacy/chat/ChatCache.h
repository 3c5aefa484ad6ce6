// The chat lines that the device keeps for the logged-in account.
#pragma once

#include <deque>

#include "legacy/chat/Protocol.h"

namespace moonharbor::legacy {

/// Oldest first.
using ChatLines = std::deque<ChatItem>;

namespace ChatCache {

/// Empty when nothing readable is stored.
ChatLines read(ChatDefine::ChatType type);
void write(ChatDefine::ChatType type, const ChatLines& lines);

}  // namespace ChatCache

}  // namespace moonharbor::legacy
