// Fills its content rectangle with its colour.
#pragma once

#include "engine/scene/Node.h"

namespace moonharbor::engine {

class ColorNode : public Node {
public:
    /// The colour's alpha becomes the node's opacity.
    ColorNode(Color color, Size size);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    NodePtr clonePicture() const override;
};

}  // namespace moonharbor::engine
