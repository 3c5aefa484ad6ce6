// The rule pop-up whose body scrolls. A formatted body is markup as RichText2 reads it.
#pragma once

#include "core/ui/ScrollView.h"
#include "legacy/ui/RulePopup.h"

namespace moonharbor::legacy {

class RuleScrollUI : public RulePopup {
public:
    enum { SignIn = 9, Crazy = 10, Treasure = 12, WorldBoss = 13, GuildBoss = 14 };

    UI_EFFECT uiEffect() const override { return THIRD_TEMP; }

private:
    void showFormatted(const std::string& markup) override;
    void hideFormatted() override { descView_.setVisible(false); }

    ScrollView& descView_ = child<ScrollView>("descView");
};

}  // namespace moonharbor::legacy
