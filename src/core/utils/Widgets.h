// Conveniences for labels, edit boxes and pop-ups.
#pragma once

#include <functional>
#include <optional>

#include "core/base/Control.h"
#include "core/ui/Label.h"
#include "engine/input/EditBoxNode.h"

namespace moonharbor::Common {

/// Gives the label a text box, by default as wide as its layout node and as high as its text.
void setLabelCenter(Label& label, HorizontalAlignment align = HorizontalAlignment::Center,
                    std::optional<float> width = {}, float height = 0);

/// An edit box in the label's place, for the caller to add to the node of the label's parent.
std::shared_ptr<engine::EditBoxNode> createEditBox(Label& label,
                                                   std::function<void(engine::EditEvent)> callback = {},
                                                   std::optional<Size> size = {});

/// For a pop-up's touch(): routes touches on its children as usual, and closes the pop-up when a touch
/// both begins and ends outside them.
bool outSideTouch(Control& popup, TouchRecord& record);

ControlPtr createControl(std::string name, float width, float height);

/// Logs what the texture cache holds.
void printTexInfo();

}  // namespace moonharbor::Common
