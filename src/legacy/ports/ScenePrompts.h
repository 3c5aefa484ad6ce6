// The API client's prompts, shown on the current scene with the common dialog and wait overlay.
#pragma once

#include "legacy/ports/ApiPrompts.h"

namespace moonharbor::legacy {

/// Mixed into a scene that has a login and registration panel.
class RegisterPanelHost {
public:
    virtual ~RegisterPanelHost() = default;
    virtual void showRegisterPanel() = 0;
};

class ScenePrompts final : public ApiPrompts {
public:
    void createWaitingAction() override;
    void removeWaitingAction() override;
    void showTip(std::string_view text, Action onConfirm, Action onClose) override;
    void showRegisterPanel() override;

private:
    int waiting_ = 0;
    int tipsShown_ = 0;
};

}  // namespace moonharbor::legacy
