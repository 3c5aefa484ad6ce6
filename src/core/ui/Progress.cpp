/*
 * Wraps a progress node around the picture of the layout's first child. That child only supplies
 * the frame and is not built as a control.
 */
#include "core/ui/Progress.h"

#include "core/base/Sprite.h"

namespace moonharbor {

namespace {

const engine::SpriteFrame& fillOf(const Skin& skin) {
    if (skin.children.empty()) fail("progress has no picture: " + skin.name);
    return frameNamed(skin.children.front()->initialState().source);
}

}  // namespace

Progress::Progress(const SkinPtr& skin)
    : Control(skin, std::make_shared<engine::ProgressNode>(fillOf(*skin),
                                                           skin->arg == "r" ? Type::Radial : Type::Bar)) {
    touchChildren = false;
    timer().setContentSize(fillOf(*skin).getSize());
    if (timer().getType() == Type::Bar) {
        // Anchored at the left and changing along x only, the bar keeps its full height at any
        // percentage.
        setMidpoint({0, 0});
        setBarChangeRate({1, 0});
    }
}

}  // namespace moonharbor
