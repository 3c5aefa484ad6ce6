// What the night's result and the seer's verdict share: one board, large enough to hide every seat of the
// room, on which each has its own page.
#pragma once

#include <string>
#include <string_view>

#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class BaseResultTipsUI : public BaseUI {
protected:
    BaseResultTipsUI();

    void init() override;
    std::optional<Phase> eventKey() const override { return Phase::NIGHT_RESULT; }

    /// Back to the empty pop-up.
    virtual void reset() = 0;

    /// Shows the board with that page alone, and on the page only its title.
    void showPage(std::string_view page, std::string_view title);

    /// Draws the avatar into the panel's pictures `<stem>Icon` and `<stem>Grid`.
    static void showPortrait(Control& panel, std::string_view stem, const std::string& playerId, float raise);
};

}  // namespace moonharbor
