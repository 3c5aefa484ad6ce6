// The own avatar, cut to the opaque pixels of a picture such as the lobby's head icon. It shows the look as
// it is when it is built, and never changes.
#pragma once

#include "core/base/Control.h"
#include "modules/face/ui/FaceFigure.h"

namespace moonharbor {

class FaceShowUI : public Control {
public:
    /// Adds the avatar to the parent of `playerContainer`, as its child "faceClip", in place of an earlier
    /// one. The container must lie on its parent's origin. Does nothing, and answers null, until the own
    /// look has arrived.
    static FaceShowUI* show(const DisplayObject& playerContainer,
                            FaceFigure::Background orginBgFlag = FaceFigure::Background::Covers);

    FaceShowUI(const FaceLook& look, const DisplayObject& playerContainer,
               FaceFigure::Background orginBgFlag);

private:
    FaceFigure figure_;
};

}  // namespace moonharbor
