/*
 * Switches one edit box between a long and a short form, and keeps the typed text in pending_ so
 * that it outlives the switch.
 */
#include "legacy/chat/ChatInput.h"

#include "core/utils/Widgets.h"

namespace moonharbor::legacy {

using engine::EditEvent;

namespace {

constexpr float kTargetShare = 0.3f;  // of the line's width

}  // namespace

// The box's place and size are taken before the first layOut, which changes them; every later
// layout is worked out from these values.
ChatInput::ChatInput(Control& panel)
    : longBg_(panel.child<DisplayObject>("inputbg")),
      shortBg_(panel.child<DisplayObject>("sinputbg")),
      target_(panel.child<Label>("targetLabel")),
      box_(Common::createEditBox(panel.child<Label>("inputLabel"), weakly(this, &ChatInput::onEdit))),
      boxX_(box_->getPosition().x),
      boxSize_(box_->getContentSize()) {
    panel.node().addChild(box_);
    layOut(false);
}

void ChatInput::empty() {
    pending_.clear();
    box_->setText({});
}

void ChatInput::showLong() {
    layOut(false);
    box_->setText(pending_);
}

// Only the box is blanked; pending_ stays, and comes back when editing begins or the long form
// returns.
void ChatInput::showPrivate() {
    layOut(true);
    box_->setText({});
}

void ChatInput::setTargetName(std::string_view name) {
    target_.setString(name.empty() ? "请选择私聊对象" : name);
}

void ChatInput::onEdit(EditEvent event) {
    if (event == EditEvent::Began) box_->setText(pending_);
    if (event == EditEvent::Ended) pending_ = box_->getText();
    // A device's own text field may have reset its size.
    if (event == EditEvent::Return) layOut(shortBg_.isVisible());
}

void ChatInput::layOut(bool isPrivate) {
    longBg_.setVisible(!isPrivate);
    shortBg_.setVisible(isPrivate);
    target_.setVisible(isPrivate);

    // With a background and a box both 400 wide, the short form moves the box 120 to the right and
    // leaves it 280.
    const float share = isPrivate ? kTargetShare : 0;
    box_->setPosition({boxX_ + share * longBg_.getContentSize().width, box_->getPosition().y});
    box_->setContentSize({(1 - share) * boxSize_.width, boxSize_.height});
}

}  // namespace moonharbor::legacy
