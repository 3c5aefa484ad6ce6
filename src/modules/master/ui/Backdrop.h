// The faint ornaments that the lobby's screens scatter over their backgrounds.
#pragma once

#include <string>

#include "core/base/Control.h"

namespace moonharbor {

/// Fades the children `prefix`1 to `prefix``count` of the screen's container "backgrounds".
inline void fadeOrnaments(const Control& screen, const std::string& prefix, int count) {
    constexpr std::uint8_t kOpacity = 30;
    for (int i = 1; i <= count; ++i) {
        screen.child<DisplayObject>("backgrounds." + prefix + std::to_string(i)).setOpacity(kOpacity);
    }
}

}  // namespace moonharbor
