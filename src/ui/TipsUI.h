// The confirmation dialog: a message with two buttons or one. It answers once, on "confirm", and then
// removes itself. A dialog replaces an earlier one of the same name, which never answers.
#pragma once

#include <string>
#include <string_view>

#include "core/base/Control.h"
#include "core/ui/Button.h"
#include "core/ui/Label.h"

namespace moonharbor {

class TipsUI : public Control {
public:
    static constexpr std::string_view kDefaultContent = "what a funy games~";

    TipsUI();

    // In the current scene's root screen. Dialogs with different names can stand together.
    static TipsUI& showTips(std::string_view content = kDefaultContent, const std::string& name = {});
    static TipsUI& showTipsOnlyConfirm(std::string_view content = kDefaultContent,
                                       const std::string& name = {});

    // On the scene itself, above everything.
    static TipsUI& showTopTips(std::string_view content = kDefaultContent);
    static TipsUI& showTopTipsOnlyConfirm(std::string_view content = kDefaultContent);

    void setBtnName(std::string_view yesCaption, std::string_view noCaption);

    void onWindowResized() override;

    Label& txtneirong = child<Label>("txtneirong");
    Button& confirm = child<Button>("confirm");

private:
    enum class Buttons { YesNo, Confirm };

    static TipsUI& showIn(Control& target, std::string dialogName, std::string_view content, Buttons buttons);
    static TipsUI& showInUI(std::string dialogName, std::string_view content, Buttons buttons);
    static TipsUI& showOnTop(std::string_view content, Buttons buttons);

    void init() override;
    /// As it came from outside: bounded, and set smaller or cut where it is taller than its place.
    void showMessage(std::string_view content);
    void answer(Event::Answer kind);

    Button& yes_ = child<Button>("yes");
    Button& no_ = child<Button>("no");
};

}  // namespace moonharbor
