/*
 * Turns each engine touch into a touch record and passes it to the virtual onTouch. The handler is
 * set in init, so an override must call this one.
 */
#include "core/base/Layer.h"

#include "core/base/Scene.h"

namespace moonharbor {

using engine::TouchNode;

Layer::Layer(std::string layerName)
    : Control(std::move(layerName), std::make_shared<TouchNode>(TouchNode::Fingers::First)) {}

Layer::Layer(SkinPtr skin, TouchNode::Fingers fingers)
    : Control(std::move(skin), std::make_shared<TouchNode>(fingers)) {}

void Layer::init() {
    nodeAs<TouchNode>().setHandler(
        weakly(this, [this](const engine::Touch& touch) { onTouch(toTouchRecord(touch)); }));
}

}  // namespace moonharbor
