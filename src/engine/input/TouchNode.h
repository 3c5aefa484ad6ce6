// Hears every touch that begins while it is shown, wherever that is and besides the scene, to its end.
#pragma once

#include <set>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {

class TouchNode : public Node {
public:
    enum class Fingers { First, All };

    explicit TouchNode(Fingers fingers) : fingers_(fingers) {}

    void setHandler(std::function<void(const Touch&)> handler) { handler_ = std::move(handler); }

    /// Ignores what is not meant for this node.
    void hear(const Touch& touch);

private:
    Fingers fingers_;
    std::function<void(const Touch&)> handler_;
    std::set<int> down_;
};

}  // namespace moonharbor::engine
