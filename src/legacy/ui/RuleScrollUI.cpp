#include "legacy/ui/RuleScrollUI.h"

#include "core/ui/RichText2.h"

namespace moonharbor::legacy {

void RuleScrollUI::showFormatted(const std::string& markup) {
    const auto body = make<RichText2>();
    body->setVerticalSpace(5);
    body->setTextWidth(kBodyWidth);
    body->setShadow(false);
    body->setFontSize(17);
    body->setFontColor(kInk);

    // The text hangs below its origin, so it finds its resting place while it is still empty.
    descView_.setDirection(ScrollView::UI_VERTICAL);
    descView_.setTopSpace(8);
    descView_.setMoveNode(body);
    body->setString(markup);

    const float height = body->getContentSize().height;
    descView_.minY = descView_.startY;
    descView_.maxY = height > descView_.getContentSize().height ? height : descView_.startY;
    descView_.child<DisplayObject>("tqsmbg").setVisible(false);
    descView_.setVisible(true);
}

}  // namespace moonharbor::legacy
