// The red dot on a control that has news.
#pragma once

#include <cstddef>

#include "core/base/Control.h"

namespace moonharbor::legacy::Dot {

enum class Kind {
    Paint,
    Mop,
    Friend,  // painted while applications are waiting
};

/// Does nothing for null, so a button that the host screen lacks is simply skipped.
void check(Control* control, Kind kind, std::size_t applications = 0);
bool isPainted(const Control& control);

}  // namespace moonharbor::legacy::Dot
