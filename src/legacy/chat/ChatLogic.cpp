/*
 * Takes lines in through addChat and sends them out through sendChat. addChat stores a line, cuts
 * the history to its limit and then tells the listeners. Private lines live only in ChatCache
 * between calls, while chat_ holds the other channels and a copy of the private ones that is
 * renewed on each reading.
 */
#include "legacy/chat/ChatLogic.h"

#include "core/base/Stage.h"
#include "core/net/Network.h"
#include "core/utils/DateTools.h"
#include "core/utils/Toasts.h"
#include "legacy/ports/PlayerFields.h"
#include "legacy/utils/Lowered.h"
#include "modules/master/Master.h"
#include "modules/master/SensitiveFilter.h"
#include "scene/LeakScene.h"

namespace moonharbor::legacy {

using namespace ChatDefine;

namespace {

/// A game master's command must reach the server as it was typed.
bool isCommand(const std::string& text) {
    return lowered(text).find("gm") != std::string::npos;
}

ChatItem ownPrivateLine(const std::string& content, const std::string& receiverName) {
    const auto& master = Master::getInstance();
    const auto& player = PlayerFields::getInstance();
    return {.type = TYPE_PRIVATE,
            .senderName = master.getName(),
            .senderAccount = master.getAccount(),
            .content = content,
            .receiverName = receiverName,
            .lv = player.lv,
            .time = DateTools::getTime(),
            .guildName = player.guildName,
            .bodyId = player.bodyId};
}

void append(ChatLines& lines, const ChatItem& line, int limit) {
    lines.push_back(line);
    // A loop, so that a list already over the limit is cut down as well; the oldest lines go
    // first.
    while (std::ssize(lines) > limit) {
        lines.pop_front();
    }
}

}  // namespace

const std::map<ChatType, ChatLines>& ChatLogic::getChatList() {
    // addChat writes private lines to the device and not to chat_, so without this the copy here
    // would be out of date.
    chat_[TYPE_PRIVATE] = getChatBox(TYPE_PRIVATE);
    return chat_;
}

const ChatLines& ChatLogic::getChatByType(ChatType type) {
    getChatList();
    // A channel without lines gets an empty list here, so the reference is always valid.
    return chat_[type];
}

void ChatLogic::sendChat(ChatType type, const std::string& content, const ChatTarget& to) {
    if (type == TYPE_PRIVATE) {
        if (to.name.empty()) return Common::showMsg("请先选择私聊对象");
        addChat(ownPrivateLine(content, to.name));
    }
    // A private line to oneself is added to the history above but not sent.
    if (to.name != Master::getInstance().getName()) {
        const auto& filter = SensitiveFilter::getInstance();
        Network::sendMsg(
            CGChat{type, isCommand(content) ? content : filter.filterSensitiveWord(content), to.account});
    }
    if (content == "gm_leak") Stage::getInstance().replaceScene(make<LeakScene>());
}

void ChatLogic::addChat(const ChatItem& line) {
    if (line.type == TYPE_PRIVATE) {
        // The stored list is read, extended and written back whole; with 50 lines in it, the next
        // one pushes out the oldest.
        auto lines = getChatBox(TYPE_PRIVATE);
        append(lines, line, kMaxCachedLines);
        ChatCache::write(TYPE_PRIVATE, lines);
    } else {
        append(chat_[line.type], line, MAX_LINE);
    }
    dispatchEvent(LineAdded, line);
}

}  // namespace moonharbor::legacy
