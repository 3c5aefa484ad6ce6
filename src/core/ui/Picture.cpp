/*
 * Switches a leaf between the pictures of its states, leaving the drawing to `show` and
 * `showNothing` in the subclasses. A pressed state without a picture is shown by enlarging the
 * present one, and the next change of state undoes that.
 */
#include "core/ui/Picture.h"

namespace moonharbor {

namespace {

constexpr float kPressedScale = 1.05f;

}  // namespace

Picture::Picture(SkinPtr skin, engine::NodePtr node)
    : DisplayObject(skin->name, std::move(node)), skin_(std::move(skin)) {
    const auto& record = skin_->initialState();
    setPosition(skin_->position() + Vec2{record.x, record.y});
    // A layout without a size leaves the node the size it came with.
    if (skin_->size() != Size{}) this->node().setContentSize(skin_->size());
}

bool Picture::setState(State state, bool force, bool isUseNormal) {
    // The present state counts as success without a redraw, even with `force`.
    if (state == state_) return true;
    if (!alive()) return false;

    const auto* record = skin_->findState(state);
    if (!record && !force) {
        if (!isUseNormal) return false;
        record = &skin_->states.front();
    }

    const bool blank = !record || record->source.empty();
    if (!blank) {
        show(*record);
    } else if (state != State::Down) {
        // Down keeps the present picture, which is enlarged below.
        showNothing();
    }
    state_ = state;
    setEnlarged(blank && state == State::Down);
    return true;
}

void Picture::setEnlarged(bool enlarged) {
    if (enlarged == enlarged_) return;
    enlarged_ = enlarged;

    // The anchor is the bottom-left corner, so growing about the centre takes a move as well.
    const Vec2 shift = Vec2{skin_->width, skin_->height} * ((kPressedScale - 1) / 2);
    // A picture of 100 by 40 shifts by 2.5 and 1. Position and scale change relative to their
    // present values, so moves and scales set meanwhile survive the release.
    setPosition(enlarged ? getPosition() - shift : getPosition() + shift);
    node().setScale(node().getScale() * (enlarged ? kPressedScale : 1 / kPressedScale));
}

}  // namespace moonharbor
