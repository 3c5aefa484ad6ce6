/*
 * Clips an avatar with the shape's own node, not a copy, as the stencil.
 */
#include "modules/room/ui/FaceClip.h"

#include "engine/scene/ClippingNode.h"
#include "modules/face/ui/PlayerFaceUI.h"

namespace moonharbor {

FaceClip::FaceClip(const std::string& playerId, Control& container, DisplayObject& shape, float raise)
    : DisplayObject(kName, std::make_shared<engine::ClippingNode>(shape.sharedNode())),
      face_(make<PlayerFaceUI>(playerId, container)) {
    nodeAs<engine::ClippingNode>().setAlphaThreshold(0);
    face_->setPositionY(raise);
    node().addChild(face_->sharedNode());
}

void FaceClip::clear() {
    // Only the face's node was added to this one, not the face itself, so it is cleared by hand.
    face_->clear();
    DisplayObject::clear();
}

}  // namespace moonharbor
