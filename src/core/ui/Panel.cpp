/*
 * Builds a layer's children from its layout and, in multi-touch mode, keeps the latest record of
 * each finger beside the layer's usual routing.
 */
#include "core/ui/Panel.h"

#include <algorithm>

namespace moonharbor {

using Fingers = engine::TouchNode::Fingers;

Panel::Panel(SkinPtr skin, const Sheets& sheets, bool multiTouch)
    : Layer(std::move(skin), multiTouch ? Fingers::All : Fingers::First), isMultiTouches_(multiTouch) {
    // The sheets come first, since the children's pictures may name frames in them.
    for (const auto& sheet : sheets)
        addSpriteFrames(sheet);
    appendChildren(*getSkin());
}

int Panel::multiCount() const {
    // Lifted fingers stay in the map, so the last event type decides whether one counts.
    return static_cast<int>(std::ranges::count_if(multiTouches_, [](const auto& finger) {
        return finger.second.etype == Event::Touch_began || finger.second.etype == Event::Touch_moved;
    }));
}

void Panel::onTouch(TouchRecord record) {
    if (isMultiTouches_) {
        // Stored before the event, so a listener's `multiCount` already includes this touch.
        multiTouches_[record.id] = record;
        dispatchEvent(Event::MultiTouchEvent, {record.etype, {record}});
    }
    Layer::onTouch(record);
}

}  // namespace moonharbor
