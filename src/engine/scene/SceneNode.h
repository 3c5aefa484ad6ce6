// The root of a scene graph; it receives the player's input while it is the running scene.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {

class SceneNode : public Node {
public:
    /// Both are dropped when the scene is replaced, which may happen from inside them.
    std::function<void(const Touch&)> onTouch;
    std::function<void(Key)> onKeyReleased;
};

}  // namespace moonharbor::engine
