/*
 * Draws the inherited node tree inside a clip: the content rectangle, mapped by the state's
 * transform.
 */
#include "engine/scene/ScissorNode.h"

#include "engine/render/Canvas.h"

namespace moonharbor::engine {

void ScissorNode::drawTree(Canvas& canvas, const DrawState& state) {
    canvas.clipToRect(state.transform.apply(getContentRect()), [&] { Node::drawTree(canvas, state); });
}

}  // namespace moonharbor::engine
