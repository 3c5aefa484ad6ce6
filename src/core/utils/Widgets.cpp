/*
 * Helpers that set up labels and edit boxes and close pop-ups on a touch outside. The pop-up
 * helper keeps its state between calls in UiState, as one touch reaches it as several records.
 */
#include "core/utils/Widgets.h"

#include "core/base/Sprite.h"
#include "core/base/UiState.h"
#include "core/managers/UIManager.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "native/Device.h"

namespace moonharbor::Common {

void setLabelCenter(Label& label, HorizontalAlignment align, std::optional<float> width, float height) {
    // The argument of value_or is evaluated even when a width is given, so the label needs a skin
    // in either case.
    label.setDimensions(width.value_or(label.getSkin()->width), height);
    label.setHorizontalAlignment(align);
}

std::shared_ptr<engine::EditBoxNode> createEditBox(Label& label,
                                                   std::function<void(engine::EditEvent)> callback,
                                                   std::optional<Size> size) {
    const bool special = Device::isSpecialInput();
    // The label shows beside the box only with special input; otherwise the box takes its place.
    label.setVisible(special);

    const Size text = label.getContentSize();
    auto box = std::make_shared<engine::EditBoxNode>(size.value_or(Size{text.width, text.height * 1.8f}),
                                                     Sprite::getEmptyFrame());
    box->setAnchorPoint({0, 0.5f});
    // The box is anchored at the middle of its left edge, hence the half height: a text of 200 by
    // 30 gets a box of 200 by 54, centred 15 above the label's position.
    box->setPosition(label.getPosition() + Vec2{special ? -5.f : 0.f, text.height / 2});
    box->setFont(label.getFontName(), label.getFontSize());
    box->setFontColor({0, 0, 0});
    box->setMaxLength(50);
    box->setHandler(std::move(callback));
    return box;
}

bool outSideTouch(Control& popup, TouchRecord& record) {
    auto& mark = UiState::getInstance().outsideTouchMark;
    if (popup.getTouchedChild(record.p)) {
        mark.reset();
        // Names the base class on purpose: a pop-up calls this function from its own touch(), and
        // a virtual call would come straight back here.
        popup.Control::touch(record);
        return false;
    }

    // The mark names the pop-up, so a touch that began outside one cannot close another. Passing
    // over a child clears it, and the touch then no longer closes anything.
    if (record.etype == Event::Touch_began) mark = &popup;
    if (record.etype != Event::Touch_ended || !mark.is(&popup)) {
        // A button that the finger slid off must not keep its pressed look.
        popup.leaveChildren(record.p);
        return false;
    }
    mark.reset();
    UIManager::getInstance().removeUI(popup);
    return true;
}

ControlPtr createControl(std::string name, float width, float height) {
    return make<Control>(shareSkin({.name = std::move(name), .width = width, .height = height}));
}

void printTexInfo() {
    logLine(engine::TextureCache::getInstance().getCachedTextureInfo());
}

}  // namespace moonharbor::Common
