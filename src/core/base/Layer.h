// A control that takes its touches straight from the engine, wherever they land, and routes them itself.
#pragma once

#include "core/base/Control.h"
#include "engine/input/TouchNode.h"

namespace moonharbor {

class Layer : public Control {
public:
    explicit Layer(std::string layerName);

    /// What a parent routes here, the layer has already heard from the engine.
    bool touch(TouchRecord& /*record*/) override { return touchParent; }

protected:
    Layer(SkinPtr skin, engine::TouchNode::Fingers fingers);

    void init() override;
    virtual void onTouch(TouchRecord record) { Control::touch(record); }
};

}  // namespace moonharbor
