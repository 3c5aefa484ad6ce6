// The base of the editor's pop-ups, which close on a touch outside their panel.
#pragma once

#include "core/base/Control.h"
#include "core/utils/Widgets.h"

namespace moonharbor {

class FaceUI;

class FacePopUI : public Control {
public:
    bool touch(TouchRecord& record) override { return Common::outSideTouch(*this, record); }

protected:
    /// Built from "res/face/<layout>Skin" and its sheet. The pop-up is to be a child of `top`.
    FacePopUI(FaceUI& top, std::string_view popName, const std::string& layout)
        : Control("res/face/" + layout + "Skin", {"res/face/" + layout + ".plist"}), top_(top) {
        name = popName;
        mask_.setOpacity(kShadeOpacity);
    }

    void onClose() { removeFromParent(); }

    FaceUI& top_;
    DisplayObject& mask_ = child<DisplayObject>("mask");

private:
    static constexpr std::uint8_t kShadeOpacity = 102;  // 40 %
};

}  // namespace moonharbor
