// Asks before the editor is left with unsaved changes.
#pragma once

#include "modules/face/ui/FacePopUI.h"

namespace moonharbor {

class FaceQuitPopUI : public FacePopUI {
public:
    explicit FaceQuitPopUI(FaceUI& top, const std::string& layout = "FaceQuitPop")
        : FacePopUI(top, layout, layout) {}

private:
    void init() override;
    void onOk();
};

/// The same question on an older layout, which no longer ships.
class FaceCommonPopUI : public FaceQuitPopUI {
public:
    explicit FaceCommonPopUI(FaceUI& top) : FaceQuitPopUI(top, "FacePop") {}
};

}  // namespace moonharbor
