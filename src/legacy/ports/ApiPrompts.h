// What the HTTP API client shows to the player.
#pragma once

#include <functional>
#include <string_view>

namespace moonharbor::legacy {

class ApiPrompts {
public:
    using Action = std::function<void()>;

    virtual ~ApiPrompts() = default;

    /// A modal indicator. The two are called in pairs, which may overlap.
    virtual void createWaitingAction() = 0;
    virtual void removeWaitingAction() = 0;

    /// Runs one of the actions when the player answers.
    virtual void showTip(std::string_view text, Action onConfirm, Action onClose) = 0;

    /// Lets the player log in again.
    virtual void showRegisterPanel() = 0;
};

}  // namespace moonharbor::legacy
