/*
 * Sizes a figure to the container, then fills it once from the looks that Face holds by account;
 * an unknown account leaves it unfilled.
 */
#include "modules/face/ui/PlayerFaceUI.h"

#include "modules/face/Face.h"

namespace moonharbor {

PlayerFaceUI::PlayerFaceUI(std::string_view account, const DisplayObject& playerContainer,
                           FaceFigure::Background orginBgFlag)
    : Control("myCtrl", std::make_shared<engine::Node>()),
      figure_(node(), {0, 0, playerContainer.getContentSize().width, playerContainer.getContentSize().height},
              orginBgFlag) {
    const auto& looks = Face::getInstance().playerFaceDataList;
    const auto look = looks.find(account);
    if (look == looks.end()) return;
    figure_.show(layersOf(look->second));

    // Here the background's offset counts in the container's units.
    for (const engine::NodePtr& picture : figure_.bgNode().getChildren()) {
        // Cancels the node's own scale: at a scale of 0.5, an offset of 10 becomes 20, which shows
        // as 10 again.
        picture->setPosition(picture->getPosition() * (1 / figure_.bgNode().getScale().x));
    }
}

}  // namespace moonharbor
