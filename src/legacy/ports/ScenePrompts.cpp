#include "legacy/ports/ScenePrompts.h"

#include "core/base/Stage.h"
#include "ui/TipsUI.h"
#include "ui/WaittingUI.h"

namespace moonharbor::legacy {
namespace {

constexpr int kOverlayId = -1;         // no packet has this number
constexpr double kLongestWait = 3600;  // seconds: a request's own time-outs end it long before

}  // namespace

void ScenePrompts::createWaitingAction() {
    ++waiting_;
    WaittingUI::create(kOverlayId, kLongestWait);
}

void ScenePrompts::removeWaitingAction() {
    if (--waiting_ == 0) WaittingUI::remove(kOverlayId);
}

void ScenePrompts::showTip(std::string_view text, Action onConfirm, Action onClose) {
    // A name of its own, or it would replace an earlier tip that has yet to be answered.
    TipsUI& tip = TipsUI::showTips(text, "api" + std::to_string(++tipsShown_));
    tip.addEventListener(Event::Confirm, [=](const ConfirmRecord& answer) {
        answer.etype == Event::Confirm_yes ? onConfirm() : onClose();
    });
}

void ScenePrompts::showRegisterPanel() {
    if (auto* host = dynamic_cast<RegisterPanelHost*>(Stage::getInstance().getCurrentScene()))
        host->showRegisterPanel();
}

}  // namespace moonharbor::legacy
