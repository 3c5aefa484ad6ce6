// Requests that the player confirms first.
#pragma once

#include <string_view>

#include "core/net/Network.h"
#include "ui/TipsUI.h"

namespace moonharbor::legacy {

/// Sends the message when the dialog is answered with yes.
template <wire::ClientMessage M>
TipsUI& askBeforeSending(std::string_view question, M message) {
    auto& dialog = TipsUI::showTips(question);
    dialog.addEventListener(Event::Confirm, [message = std::move(message)](const ConfirmRecord& answer) {
        if (answer.etype == Event::Confirm_yes) Network::sendMsg(message);
    });
    return dialog;
}

}  // namespace moonharbor::legacy
