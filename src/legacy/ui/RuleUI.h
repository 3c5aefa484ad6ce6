// The rule pop-up for a text that fits its frame. A formatted body is HTML, as RichText reads it.
#pragma once

#include "core/ui/RichText.h"
#include "legacy/ui/RulePopup.h"

namespace moonharbor::legacy {

class RuleUI : public RulePopup {
public:
    enum { Peak = 11 };

    UI_EFFECT uiEffect() const override { return SECOND_TEMP; }

private:
    void init() override;
    void showFormatted(const std::string& markup) override;
    void hideFormatted() override { body_.setVisible(false); }

    RichText& body_ = addChild(make<RichText>());
};

}  // namespace moonharbor::legacy
