/*
 * Shows a check box as two pictures made from the skin's own states, of which setState() shows or
 * hides the "down" one. A touch that ends on an enabled box flips the selection.
 */
#include "core/ui/CheckBox.h"

#include "core/ui/Image.h"

namespace moonharbor {

CheckBox::CheckBox(const SkinPtr& skin) : Control(skin) {
    touchChildren = false;
    addPicture(State::Normal, "normal");
    check_ = addPicture(State::Down, "down");
    setSelected(false);
}

DisplayObject* CheckBox::addPicture(State state, std::string pictureName) {
    const auto* record = getSkin()->findState(state);
    // A skin without this state gives no picture, so check_ can be null and setState() then does
    // nothing.
    if (!record) return nullptr;
    return &addChild(make<Image>(shareSkin({.name = std::move(pictureName),
                                            .width = record->width,
                                            .height = record->height,
                                            .states = {*record}})));
}

void CheckBox::setState(State state) {
    // Over and Disable leave the mark as it is.
    if (check_ && (state == State::Normal || state == State::Down)) check_->setVisible(state == State::Down);
}

bool CheckBox::touch(TouchRecord& record) {
    // Flipped before raiseTouch(), so that listeners read the new value.
    if (enabled && record.etype == Event::Touch_ended) setSelected(!getSelected());
    raiseTouch(record);
    return touchParent;
}

}  // namespace moonharbor
