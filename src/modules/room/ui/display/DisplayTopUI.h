// The village gate over the display area: it closes when a game begins and opens at nightfall.
#pragma once

#include <optional>

#include "core/base/Control.h"

namespace moonharbor {

class DisplayTopUI : public Control {
public:
    DisplayTopUI();

    /// Slides both leaves, unless the gate already stands that way.
    void doorAnimation(bool open);

private:
    std::optional<bool> isOpen_;  // absent until it first moves
};

}  // namespace moonharbor
