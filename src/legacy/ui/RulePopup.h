// What the two rule pop-ups share: the heading, the close button and the plain body.
#pragma once

#include <string>
#include <string_view>

#include "core/base/Control.h"
#include "core/managers/UIEffect.h"
#include "core/ui/Label.h"

namespace moonharbor::legacy {

class RulePopup : public Control, public HasUIEffect {
public:
    /// The rules that either pop-up shows.
    enum { Trial = 1, Expedition, Overlord, Arena, Flower, Texas, GuildKick, GuildWine };

    /// Shows a row of RuleConfig; an id without one throws and changes nothing.
    void setId(int id);
    void setTitle(std::string_view title) { titleLabel_.setString(title); }
    void setContent(const std::string& content, bool isHtml = false);

protected:
    static constexpr float kBodyWidth = 500;
    static constexpr Color kInk{38, 11, 11};

    RulePopup();

    void init() override;
    virtual void showFormatted(const std::string& markup) = 0;
    virtual void hideFormatted() = 0;

    Label& contentLabel_ = child<Label>("contentLabel");

private:
    Label& titleLabel_ = child<Label>("titleLabel");
};

}  // namespace moonharbor::legacy
