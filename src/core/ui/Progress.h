// A share from 0 to 100 as a partly drawn picture: a bar from the left, or a sweep when the layout node's
// `arg` is "r". It can run the progressFromTo action.
#pragma once

#include "core/base/Control.h"
#include "engine/scene/ProgressNode.h"

namespace moonharbor {

class Progress : public Control {
public:
    using Type = engine::ProgressNode::Type;

    explicit Progress(const SkinPtr& skin);

    float getPercent() const { return timer().getPercentage(); }
    void setPercent(float percent) { timer().setPercentage(percent); }
    void setType(Type type) { timer().setType(type); }
    void setMidpoint(Vec2 midpoint) { timer().setMidpoint(midpoint); }
    void setBarChangeRate(Vec2 rate) { timer().setBarChangeRate(rate); }
    void setReverseDirection(bool reverse) { timer().setReverseDirection(reverse); }

private:
    engine::ProgressNode& timer() const { return nodeAs<engine::ProgressNode>(); }
};

}  // namespace moonharbor
