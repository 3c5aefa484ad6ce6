/*
 * Fills a rule pop-up from a config row or from given text, and switches its body between the
 * plain label and the formatted view that a subclass supplies. setId looks up the row and passes
 * its text to setContent as markup.
 */
#include "legacy/ui/RulePopup.h"

#include "legacy/config/RuleConfig.h"
#include "legacy/ui/Buttons.h"
#include "legacy/ui/Labels.h"

namespace moonharbor::legacy {

RulePopup::RulePopup() : Control("res/common/RuleSkin", {"res/common/Rule.plist", "res/common/an.plist"}) {}

void RulePopup::init() {
    titleLabel_.setAnchorPoint(0.5f, 0);
    closeOnClick(*this, "close1");
    hangFromTop(contentLabel_);
    contentLabel_.setVisible(false);
}

void RulePopup::setId(int id) {
    const auto* rule = RuleConfig::find(id);
    if (!rule) fail("lost conf==>" + std::to_string(id));
    setTitle(rule->title);
    setContent(std::string(rule->txt), true);
}

void RulePopup::setContent(const std::string& content, bool isHtml) {
    if (!alive()) return;
    // Markup hides the label here, and plain text hides the formatted body below, so the two do
    // not overlap.
    contentLabel_.setVisible(!isHtml);
    if (isHtml) return showFormatted(content);
    hideFormatted();
    contentLabel_.setString(content);
}

}  // namespace moonharbor::legacy
