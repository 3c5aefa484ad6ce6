/*
 * Draws a nine-slice frame and follows the state records, each of which may bring its own frame,
 * insets, size and offset.
 */
#include "core/ui/Image9.h"

#include "core/base/Sprite.h"
#include "engine/scene/NineSliceNode.h"

namespace moonharbor {

using engine::NineSliceNode;

Image9::Image9(const SkinPtr& skin)
    : Picture(skin, std::make_shared<NineSliceNode>(frameNamed(skin->initialState().source),
                                                    skin->initialState().capInsets)),
      offset_{skin->initialState().x, skin->initialState().y} {}

void Image9::show(const StateSkin& record) {
    nodeAs<NineSliceNode>().setSpriteFrame(frameNamed(record.source), record.capInsets);
    // A record without both sizes keeps the current box.
    if (record.width > 0 && record.height > 0) setContentSize({record.width, record.height});

    // Moves by the difference between the offsets, so a position set elsewhere is kept: from (4,
    // 0) to (10, 2) the picture shifts by (6, 2).
    const Vec2 offset{record.x, record.y};
    setPosition(getPosition() + offset - std::exchange(offset_, offset));
}

void Image9::showNothing() {
    nodeAs<NineSliceNode>().setSpriteFrame(Sprite::getEmptyFrame(), {});
}

void Image9::clear() {
    Picture::clear();
    nodeAs<NineSliceNode>().setSpriteFrame({}, {});
}

}  // namespace moonharbor
