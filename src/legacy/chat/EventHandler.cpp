/*
 * Passes the server's chat lines on to ChatLogic, where stored lines take the same path as new
 * ones.
 */
#include "legacy/chat/EventHandler.h"

#include "core/utils/Toasts.h"
#include "legacy/chat/ChatLogic.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"

namespace moonharbor::legacy {

void ChatEventHandler::onGCChat(const GCChat& message) {
    // A message without `ret` counts as refused too, and shows the general text that ERR_TXT gives
    // for 0.
    if (message.ret != 0) return Common::showMsg(ChatDefine::ERR_TXT(message.ret.value_or(0)));
    ChatLogic::getInstance().addChat(message.line);
}

void ChatEventHandler::onGCChatBox(const GCChatBox& message) {
    // These lines came with the first login already.
    if (Master::getInstance().connection().isRelogin()) return;
    for (const ChatItem& line : message.chatBox) {
        ChatLogic::getInstance().addChat(line);
    }
}

}  // namespace moonharbor::legacy
