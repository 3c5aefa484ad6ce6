/*
 * Draws one sprite frame over the node's content rectangle. The constructors and setTexture go
 * through setSpriteFrame, which keeps the content size in step with the frame.
 */
#include "engine/scene/SpriteNode.h"

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace moonharbor::engine {

SpriteNode::SpriteNode() : SpriteNode(SpriteFrame{}) {}

SpriteNode::SpriteNode(const SpriteFrame& frame) {
    setAnchorPoint({0.5f, 0.5f});
    setSpriteFrame(frame);
}

std::shared_ptr<SpriteNode> SpriteNode::fromFile(const std::string& path) {
    TexturePtr texture = TextureCache::getInstance().addImage(path);
    return texture ? std::make_shared<SpriteNode>(SpriteFrame::whole(std::move(texture))) : nullptr;
}

void SpriteNode::setSpriteFrame(const SpriteFrame& frame) {
    change(frame_, frame);
    // This discards a size set earlier, so a stretched sprite must be given its size again after a
    // change of frame.
    setContentSize(frame_.getSize());
}

void SpriteNode::setTexture(TexturePtr texture) {
    setSpriteFrame(SpriteFrame::whole(std::move(texture)));
}

void SpriteNode::draw(Canvas& canvas, const DrawState& state) {
    canvas.drawFrame(frame_, getContentRect(), brush(state));
}

NodePtr SpriteNode::clonePicture() const {
    // The copy starts at the frame's own size; a stretched size is not handed on here.
    return std::make_shared<SpriteNode>(frame_);
}

}  // namespace moonharbor::engine
