// The slides and zooms with which managed screens open and close.
#pragma once

#include <functional>

#include "core/base/Control.h"
#include "core/managers/UIEffect.h"

namespace moonharbor {

/// No effects for a screen that asks for none.
UI_EFFECT effectOf(const Control& ui);

void playOpeningEffect(Control& ui);

/// The scene takes no touches until the effect is over. Without an effect `finished` runs at once.
void playClosingEffect(Control& ui, std::function<void()> finished);

}  // namespace moonharbor
