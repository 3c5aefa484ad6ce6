/*
 * Turns a list of layers into sprites under two nodes: one for a background that covers the area,
 * and one whose layers are composed in a cached picture. The constructor builds this fixed tree
 * once; show() empties and refills it and records the look's own sprites by part, so that callers
 * can move them.
 */
#include "modules/face/ui/FaceFigure.h"

#include <algorithm>

#include "engine/scene/CachedNode.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor {
namespace {

// The shoulders go on below the canvas, for frames that are taller than wide or show the avatar raised.
constexpr Rect kPaintedArea{-kFaceCanvas / 2, -400, kFaceCanvas, kFaceCanvas / 2 + 400};

engine::NodePtr createSprite(const FaceLayer& layer) {
    auto sprite = engine::SpriteNode::fromFile(layer.file);
    if (!sprite) return nullptr;
    sprite->setPosition({layer.x, layer.y});
    sprite->setFlippedX(layer.mirrored);
    sprite->setColor({layer.tint.red, layer.tint.green, layer.tint.blue});
    return sprite;
}

}  // namespace

FaceFigure::FaceFigure(engine::Node& parent, Rect area, Background background) : background_(background) {
    bgNode_->setPosition(area.center());
    // The longer side sets the background's scale and the shorter side the face's: an area of 300
    // by 200 gives 300 and 200 over the canvas size.
    bgNode_->setScale(std::max(area.width, area.height) / kFaceCanvas);
    parent.addChild(bgNode_);

    faceNode_->setPosition(area.center());
    faceNode_->setScale(std::min(area.width, area.height) / kFaceCanvas);
    parent.addChild(faceNode_);

    const auto picture = std::make_shared<engine::CachedNode>(kPaintedArea.size());
    picture->setPosition(kPaintedArea.origin());
    faceNode_->addChild(picture);
    // Cancels the picture's offset, so a layer's x and y still count from the avatar's centre.
    layersNode_->setPosition(kPaintedArea.origin() * -1);
    picture->addChild(layersNode_);
}

void FaceFigure::show(std::span<const FaceLayer> layers) {
    bgNode_->removeAllChildren();
    layersNode_->removeAllChildren();
    ownSprites_.clear();
    for (const FaceLayer& layer : layers) {
        const engine::NodePtr sprite = createSprite(layer);
        if (!sprite) continue;
        const bool covers = layer.part == FacePart::Bg && background_ == Background::Covers;
        (covers ? bgNode_ : layersNode_)->addChild(sprite);
        // Layers of a preset are drawn but not recorded, so getSpriteItems() does not return them.
        if (!layer.ofPreset) ownSprites_[layer.part].push_back(sprite);
    }
}

// The span points into ownSprites_, so it must not be kept beyond the next show(), which clears
// the map.
std::span<const engine::NodePtr> FaceFigure::getSpriteItems(FacePart part) const {
    const auto sprites = ownSprites_.find(part);
    if (sprites == ownSprites_.end()) return {};
    return sprites->second;
}

}  // namespace moonharbor
