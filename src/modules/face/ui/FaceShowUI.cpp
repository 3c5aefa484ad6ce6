/*
 * Puts the own look from Face into a clipping node shaped by the container's node. show() first
 * checks that the look is there, then settles a preset's colours, removes an earlier avatar and
 * builds the new one, whose constructor draws the layers once.
 */
#include "modules/face/ui/FaceShowUI.h"

#include "engine/scene/ClippingNode.h"
#include "modules/face/Face.h"

namespace moonharbor {
namespace {

constexpr std::string_view kName = "faceClip";

}  // namespace

FaceShowUI* FaceShowUI::show(const DisplayObject& playerContainer, FaceFigure::Background orginBgFlag) {
    Face& face = Face::getInstance();
    if (!face.myFaceData) return nullptr;
    // This changes the shared look and empties the shared cart, not just the picture, and has to
    // come before the look is drawn below.
    if (presetOf(*face.myFaceData)) {
        adoptPresetColors(*face.myFaceData);
        face.cart.clear();
    }

    Control* parent = playerContainer.getParent();
    require(parent != nullptr, "an avatar's container needs a parent");
    parent->removeChildByName(kName);
    return &parent->addChild(make<FaceShowUI>(*face.myFaceData, playerContainer, orginBgFlag));
}

FaceShowUI::FaceShowUI(const FaceLook& look, const DisplayObject& playerContainer,
                       FaceFigure::Background orginBgFlag)
    : Control(std::string(kName), std::make_shared<engine::ClippingNode>(playerContainer.sharedNode())),
      figure_(node(), {0, 0, playerContainer.getContentSize().width, playerContainer.getContentSize().height},
              orginBgFlag) {
    touchEnabled = false;
    nodeAs<engine::ClippingNode>().setAlphaThreshold(0);
    figure_.show(layersOf(look));
}

}  // namespace moonharbor
