/*
 * Gives the canvas one callback that draws the stencil and another that draws the children, and
 * watches the stencil for as long as it holds it.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Canvas.h"

namespace moonharbor::engine {

ClippingNode::ClippingNode(const NodePtr& stencil) {
    setStencil(stencil);
}

ClippingNode::~ClippingNode() {
    if (stencil_) watch(*stencil_, false);
}

void ClippingNode::setStencil(const NodePtr& stencil) {
    if (stencil_) watch(*stencil_, false);
    change(stencil_, stencil);
    if (stencil_) watch(*stencil_, true);
}

void ClippingNode::drawTree(Canvas& canvas, const DrawState& state) {
    // Reached again from inside its own stencil, the node draws nothing, which ends the recursion.
    if (drawingStencil_) return;
    if (!stencil_) return Node::drawTree(canvas, state);
    const auto drawStencil = [&] {
        drawingStencil_ = true;
        stencil_->visitAsStencil(canvas, state.transform);
        drawingStencil_ = false;
    };
    canvas.clipToStencil(drawStencil, alphaThreshold_, inverted_, [&] { Node::drawTree(canvas, state); });
}

}  // namespace moonharbor::engine
