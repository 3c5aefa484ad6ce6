/*
 * Draws one sprite frame and swaps it on request. Each swap goes through setFrame, whether it
 * comes from a state, setSource or clear.
 */
#include "core/ui/Image.h"

#include "core/base/Sprite.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor {

using engine::SpriteNode;

Image::Image(const SkinPtr& skin)
    : Picture(skin, std::make_shared<SpriteNode>(frameNamed(skin->initialState().source))) {}

void Image::setSource(const std::string& source) {
    if (alive()) setFrame(frameNamed(source));
}

void Image::showNothing() {
    setFrame(Sprite::getEmptyFrame());
}

void Image::setFrame(const engine::SpriteFrame& frame) {
    // The box is saved and put back, so that the picture keeps its size whatever the new frame
    // measures.
    const Size box = getContentSize();
    nodeAs<SpriteNode>().setSpriteFrame(frame);
    setContentSize(box);
}

void Image::clear() {
    Picture::clear();
    setFrame({});
}

}  // namespace moonharbor
