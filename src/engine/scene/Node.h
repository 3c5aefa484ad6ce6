// A node of the scene graph: a transform, a size, children, actions and an optional per-frame update.
// Parents own their children. Actions and updates run only while the node is in the running scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Effect.h"

namespace moonharbor::engine {

class Action;
class Node;
using ActionPtr = std::shared_ptr<Action>;
using NodePtr = std::shared_ptr<Node>;

/// Whether a detached node also loses the actions and updates of its whole subtree.
enum class Cleanup { No, Yes };

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Draws by z-order, then by arrival; a negative z-order draws behind this node.
    void addChild(NodePtr child);
    void addChild(NodePtr child, int zOrder);
    void removeChild(Node& child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren();
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void cleanup();
    NodePtr getParent() const;
    const std::vector<NodePtr>& getChildren() const;
    int getLocalZOrder() const;
    void setLocalZOrder(int zOrder);
    bool isRunning() const;

    Vec2 getPosition() const;
    void setPosition(Vec2 position);
    Vec2 getAnchorPoint() const;
    void setAnchorPoint(Vec2 anchor);
    virtual Size getContentSize() const;
    virtual void setContentSize(Size size);
    Vec2 getScale() const;
    void setScale(Vec2 scale);
    void setScale(float scale);

    /// Degrees, clockwise.
    float getRotation() const;
    void setRotation(float degrees);

    /// Mirrors the node's own picture inside its box; children are not affected.
    bool isFlippedX() const;
    void setFlippedX(bool flipped);

    /// In the parent's space, with position, anchor, scale and rotation applied.
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    bool isVisible() const;
    void setVisible(bool visible);

    /// Opacity passes down to the children; the colour multiplies this node's own picture only.
    std::uint8_t getOpacity() const;
    void setOpacity(std::uint8_t opacity);
    Color getColor() const;
    void setColor(Color color);
    const Effect& getEffect() const;
    void setEffect(const Effect& effect);

    ActionPtr runAction(ActionPtr action);
    void stopAction(const ActionPtr& action);
    void stopAllActions();
    void pauseActions();
    void resumeActions();
    int numberOfRunningActions() const;

    /// Replaces the per-frame update, which receives the frame's delay in seconds.
    void scheduleUpdate(std::function<void(double)> update);
    void unscheduleUpdate();
};

}  // namespace moonharbor::engine
