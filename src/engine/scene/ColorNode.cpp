/*
 * Draws one rectangle with the brush that the drawing state gives, and makes its clone from its
 * current colour and content size.
 */
#include "engine/scene/ColorNode.h"

#include "engine/render/Canvas.h"

namespace moonharbor::engine {

ColorNode::ColorNode(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    setContentSize(size);
}

void ColorNode::draw(Canvas& canvas, const DrawState& state) {
    canvas.fillRect(getContentRect(), brush(state));
}

NodePtr ColorNode::clonePicture() const {
    return std::make_shared<ColorNode>(getColor(), getContentSize());
}

}  // namespace moonharbor::engine
