// One line in the chat's list: who said it, when, and the text, which makes the row as tall as it needs.
#pragma once

#include "core/base/Control.h"
#include "legacy/chat/Protocol.h"

namespace moonharbor::legacy {

/// Whether the player said it.
bool isOwnLine(const ChatItem& line);

class ChatRow : public Control {
public:
    /// `inPrivate` titles the row with who spoke to whom.
    ChatRow(const SkinPtr& itemSkin, const ChatItem& line, bool inPrivate);

    Control& head() const { return item_.child("body"); }

private:
    void showTitle(const ChatItem& line, bool inPrivate);
    void showContent(const std::string& content);

    Control& item_;
};

}  // namespace moonharbor::legacy
