// What the player sees while the editor's scene switches in. It builds the editor on its first frame.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class FaceLoadingUI : public Control {
public:
    FaceLoadingUI();

    /// Parts the logo and the text towards the window's top and bottom edges.
    void startCloudAnimate();

private:
    void init() override;
    void onFrame(const FrameRecord& frame);

    DisplayObject& text_ = child<DisplayObject>("loadingText");
    DisplayObject& logo_ = child<DisplayObject>("loadingLogo");
    bool editorBuilt_ = false;
};

}  // namespace moonharbor
