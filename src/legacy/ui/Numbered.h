// Runs of children such as "star1" to "star5".
#pragma once

#include <string>

#include "core/base/Control.h"

namespace moonharbor::legacy {

/// Shows the children numbered `first` to `last` and hides the rest of the run.
inline void showNumbered(const Control& parent, const std::string& prefix, int first, int last) {
    for (int number = 1; auto* child = parent.findChild<DisplayObject>(prefix + std::to_string(number));
         ++number) {
        child->setVisible(first <= number && number <= last);
    }
}

/// A number outside the run hides them all.
inline void showNumbered(const Control& parent, const std::string& prefix, int number) {
    showNumbered(parent, prefix, number, number);
}

}  // namespace moonharbor::legacy
