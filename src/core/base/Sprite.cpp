/*
 * Builds controls around an engine sprite node and chooses the frame that node shows. The
 * factories all end in createWithSpriteFrame, which sets the picture through setSpriteFrame and so
 * rejects a frame without a texture. Lookups by name go through frameNamed, which adds ".png" to
 * the name.
 */
#include "core/base/Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor {

using engine::SpriteFrame;
using engine::SpriteNode;

const SpriteFrame& frameNamed(const std::string& source) {
    return engine::SpriteFrameCache::getInstance().get(source + ".png");
}

Sprite::Sprite(std::string spriteName) : Control(std::move(spriteName), std::make_shared<SpriteNode>()) {}

std::shared_ptr<Sprite> Sprite::create(std::string name, const std::string& fileUrl,
                                       std::optional<Rect> rect) {
    const auto texture = engine::TextureCache::getInstance().addImage(fileUrl);
    // An unreadable file gives null before a sprite exists, so callers must test the result.
    if (!texture) return nullptr;

    auto sprite = createWithSpriteFrame(
        std::move(name), rect ? SpriteFrame::part(texture, *rect) : SpriteFrame::whole(texture));
    sprite->addTexture(fileUrl);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(std::string name, const SpriteFrame& frame) {
    auto sprite = make<Sprite>(std::move(name));
    sprite->setSpriteFrame(frame);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName,
                                                          const std::string& name) {
    // With no name given, frame "coin" makes a sprite named "coin" that shows "coin.png".
    return createWithSpriteFrame(name.empty() ? frameName : name, frameNamed(frameName));
}

SpriteFrame Sprite::getEmptyFrame() {
    return SpriteFrame::part(engine::TextureCache::getInstance().addImage("res/common/non.png"),
                             {0, 0, 2, 2});
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    if (!frame.texture) fail("invalid frame. " + name);
    nodeAs<SpriteNode>().setSpriteFrame(frame);
}

void Sprite::setSpriteFrameByName(const std::string& frameName) {
    setSpriteFrame(frameNamed(frameName));
}

void Sprite::setTexture(engine::TexturePtr texture) {
    nodeAs<SpriteNode>().setTexture(std::move(texture));
}

engine::TexturePtr Sprite::getTexture() const {
    return nodeAs<SpriteNode>().getTexture();
}

void Sprite::clear() {
    Control::clear();
    // This goes straight to the node, because setSpriteFrame refuses a frame that has no texture.
    nodeAs<SpriteNode>().setSpriteFrame({});
}

}  // namespace moonharbor
