// Any player's avatar, sized for a container. It shows the look that is known when it is built, or nothing,
// and never changes. The caller adds it and clips it.
#pragma once

#include <string_view>

#include "core/base/Control.h"
#include "modules/face/ui/FaceFigure.h"

namespace moonharbor {

class PlayerFaceUI : public Control {
public:
    /// Only the container's size is read.
    PlayerFaceUI(std::string_view account, const DisplayObject& playerContainer,
                 FaceFigure::Background orginBgFlag = FaceFigure::Background::Covers);

    /// Everything but the background, for callers that move or scale the figure in its frame.
    engine::Node& faceNode() const { return figure_.faceNode(); }

private:
    FaceFigure figure_;
};

}  // namespace moonharbor
