// Opens and closes a panel that lives inside a screen, over a grey mask, and animates groups of controls.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/base/Control.h"

namespace moonharbor::legacy::ActionUI {

/// The mask's name among the children of the panel's parent.
inline constexpr std::string_view kMask = "actionGray";

enum class Effect { None, Scale };

/// Without an effect there is no mask either.
void show(DisplayObject& panel, Effect effect = Effect::None);
void hide(DisplayObject& panel, Effect effect = Effect::None);

/// The mask closes the panel when a touch ends on it.
void addLayer(DisplayObject& panel);
void removeLayer(DisplayObject& panel);
/// Grows in the middle of its parent.
void scale(DisplayObject& panel);
/// Shrinks, and then takes the mask away.
void scaleHide(DisplayObject& panel);

using Objects = std::vector<DisplayObject*>;

/// Objects by the side from which they slide in.
struct Group {
    Objects left;
    Objects right;
    Objects up;
    std::function<void()> callback;  // runs once, when the first has arrived
};

void joint(const Group& group);
/// Pulses the objects until stop().
void bounce(const Objects& list);
void stop(const Objects& list);

}  // namespace moonharbor::legacy::ActionUI
