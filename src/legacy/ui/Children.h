// Showing and hiding several children of a control at once.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/Control.h"

namespace moonharbor::legacy {

inline void hideChildren(const Control& parent, std::initializer_list<std::string_view> paths) {
    for (const auto path : paths) {
        parent.child<DisplayObject>(path).setVisible(false);
    }
}

/// Of a run such as "star1" to "star5", shows those numbered `first` to `last` and hides the rest.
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
