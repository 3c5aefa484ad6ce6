// A control whose children are drawn only inside its content rectangle, which the caller sets.
#pragma once

#include "core/base/Control.h"
#include "engine/scene/ScissorNode.h"

namespace moonharbor {

class ScissorNode : public Control {
public:
    explicit ScissorNode(std::string controlName)
        : Control(std::move(controlName), std::make_shared<engine::ScissorNode>()) {}
};

}  // namespace moonharbor
