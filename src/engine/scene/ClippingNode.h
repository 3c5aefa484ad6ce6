// Shows its children only where a stencil node draws. The stencil is placed as if it were a child, whether
// or not it is visible, and may at the same time live elsewhere in the tree. Clips nest.
#pragma once

#include "engine/scene/Node.h"

namespace moonharbor::engine {

class ClippingNode : public Node {
public:
    /// Without a stencil nothing is clipped.
    explicit ClippingNode(const NodePtr& stencil = nullptr);
    ~ClippingNode() override;

    void setStencil(const NodePtr& stencil);

    /// Stencil pixels count where their alpha (0 to 1) is above this; at 1, its whole rectangles count.
    void setAlphaThreshold(float threshold) { change(alphaThreshold_, threshold); }

    /// Shows the children only where the stencil does not draw.
    void setInverted(bool inverted) { change(inverted_, inverted); }

protected:
    void drawTree(Canvas& canvas, const DrawState& state) override;

private:
    NodePtr stencil_;
    float alphaThreshold_ = 0.5f;
    bool inverted_ = false;
    bool drawingStencil_ = false;  // a stencil may contain this very node
};

}  // namespace moonharbor::engine
