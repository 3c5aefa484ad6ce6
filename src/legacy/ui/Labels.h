// Ways of setting out a layout's labels.
#pragma once

#include "core/utils/Widgets.h"

namespace moonharbor::legacy {

/// Wraps the label at its layout width, and lets it grow downward from its layout's top-left corner.
inline void hangFromTop(Label& label) {
    const auto& skin = *label.getSkin();
    Common::setLabelCenter(label, HorizontalAlignment::Left);
    label.setAnchorPoint(0, 1);
    label.setPosition(skin.x, skin.y + skin.height);
}

}  // namespace moonharbor::legacy
