// The question that leads a player who is short of diamonds to a top-up screen.
// Nothing calls it: the avatar editor and the shop, the screens that find a player short of money, ask with
// the shop's own pop-ups. A screen outside the shop that needs diamonds the player lacks would call it,
// handing it the way to open the shop on its diamonds page.
#pragma once

#include <functional>

#include "ui/TipsUI.h"

namespace moonharbor::Common {

/// Calls `showRecharge` on "yes", or at once when not asking. Answers the dialog, if there is one.
inline TipsUI* showRechargeTips(std::function<void()> showRecharge,
                                std::string_view message = "钻石不足，是否充值?", bool ask = true) {
    if (!ask) {
        showRecharge();
        return nullptr;
    }
    auto& dialog = TipsUI::showTips(message);
    dialog.addEventListener(Event::Confirm,
                            [showRecharge = std::move(showRecharge)](const ConfirmRecord& answer) {
                                if (answer.etype == Event::Confirm_yes) showRecharge();
                            });
    return &dialog;
}

}  // namespace moonharbor::Common
