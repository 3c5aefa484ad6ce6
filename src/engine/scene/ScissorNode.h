// Clips its children to its content rectangle. Clips nest.
#pragma once

#include "engine/scene/Node.h"

namespace moonharbor::engine {

class ScissorNode : public Node {
protected:
    void drawTree(Canvas& canvas, const DrawState& state) override;
};

}  // namespace moonharbor::engine
