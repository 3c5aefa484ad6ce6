// The player's card, and over it in turn the rename block, the grid of portraits and the gift-code block.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/Control.h"
#include "core/managers/UIEffect.h"
#include "core/ui/Label.h"
#include "engine/input/EditBoxNode.h"

namespace moonharbor::legacy {

class SettingUI : public Control, public HasUIEffect {
public:
    SettingUI();

    /// Redraws the card.
    void setAttr();
    /// `tip` is shown only for a refusal.
    void onFinishRename(bool isSuccess, std::string_view tip = {});
    void onFinishChkBody();
    void refreshGuildInfo();
    /// Shows only the guild button of that name, or none.
    void setGuildOpVisible(std::string_view op = {});

    UI_EFFECT uiEffect() const override { return THIRD_TEMP; }

private:
    void init() override;
    void onClick(std::string_view button, std::function<void()> action);
    void initMainButtons();
    void initRename();
    void createBodyList();
    void initGuild();
    void initExchange();

    void onConfirmName();
    void closeRename();
    void onConfirmCode();

    Control& main_ = child("main");
    Control& rename_ = child("chkName");
    Control& bodies_ = child("chkBody");
    Control& exchange_ = child("exchange");
    Label& tip_ = rename_.child<Label>("tipLabel");
    std::shared_ptr<engine::EditBoxNode> nameBox_;
    std::shared_ptr<engine::EditBoxNode> codeBox_;
    std::string exchangeCode_;
};

}  // namespace moonharbor::legacy
