// A rectangle of one colour, for masks and backdrops. Like any control it takes the touches inside it.
// `setColor4` sets the colour and the opacity in one call. The masks and backdrops built today keep the
// colour they are made with; a mask that changes its tint and shade together would call it.
#pragma once

#include "core/base/Control.h"
#include "engine/scene/ColorNode.h"

namespace moonharbor {

class LayerColor : public Control {
public:
    LayerColor(std::string layerName, Color color, Size size)
        : Control(std::move(layerName), std::make_shared<engine::ColorNode>(color, size)) {}

    /// Leaves the opacity as it is.
    void setColor(Color color) { node().setColor({color.r, color.g, color.b}); }

    void setColor4(Color color) {
        setColor(color);
        setOpacity(color.a);
    }
};

}  // namespace moonharbor
