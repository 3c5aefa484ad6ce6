// A node of the scene graph: a transform, a size, children, actions and an optional per-frame update.
// Parents own their children. Actions and updates run only while the node is in the running scene.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Transform.h"
#include "engine/render/Effect.h"

namespace moonharbor::engine {

class Action;
class Canvas;
class Node;
class Playback;
struct Brush;
using ActionPtr = std::shared_ptr<Action>;
using NodePtr = std::shared_ptr<Node>;

/// Whether a detached node also loses the actions and updates of its whole subtree.
enum class Cleanup { No, Yes };

/// What a node is drawn with: the way from its own space to pixels, and its opacity (0 to 1) with its
/// ancestors' applied.
struct DrawState {
    Transform transform;
    float opacity = 1;
};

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

    /// Whether it is in the running scene and visible, as are all its ancestors.
    bool isShown() const;

    /// Called each time the node leaves the running scene.
    void setExitHandler(std::function<void()> handler);

    /// A detached copy of how this subtree looks, without its actions and handlers.
    NodePtr clone() const;

    Vec2 getPosition() const;
    void setPosition(Vec2 position);
    Vec2 getAnchorPoint() const;
    void setAnchorPoint(Vec2 anchor);
    virtual Size getContentSize() const;
    virtual void setContentSize(Size size);

    /// The content size as a rectangle in the node's own space.
    Rect getContentRect() const;
    Vec2 getScale() const;
    void setScale(Vec2 scale);
    void setScale(float scale);

    /// Degrees, clockwise.
    float getRotation() const;
    void setRotation(float degrees);

    /// Degrees about the vertical axis through the anchor, as a card is turned over.
    void setTurn(float degrees);

    /// Mirrors the node's own picture inside its box; children are not affected.
    void setFlippedX(bool flipped);

    /// In the parent's space, with position, anchor, scale and rotation applied.
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;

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
    /// `idleFor`, if any, answers for how many seconds from now `update` would find nothing to do.
    void scheduleUpdate(std::function<void(double)> update, std::function<double()> idleFor = nullptr);
    void unscheduleUpdate();

    /// Draws this subtree, given the state of its parent.
    void visit(Canvas& canvas, const DrawState& parent);

    /// The same, disregarding the node's own visibility and opacity: only its shape is wanted.
    void visitAsStencil(Canvas& canvas, const Transform& parent);

    /// Grows whenever what the subtree draws in its own space changes.
    std::uint64_t getRevision() const { return revision_; }

protected:
    /// Draws the node's own picture.
    virtual void draw(Canvas& /*canvas*/, const DrawState& /*state*/) {}

    /// Draws the children around the node's own picture; clips and caches wrap this.
    virtual void drawTree(Canvas& canvas, const DrawState& state);

    /// A new node with the same picture, for clone().
    virtual NodePtr clonePicture() const;

    /// The node's colour, effect and mirroring on top of `state`.
    Brush brush(const DrawState& state) const;

    /// Announces that the node's own picture changed.
    void invalidate();

    /// Sets a member that the picture depends on; false when it already had the value.
    template <class T>
    bool change(T& member, const T& value) {
        if (member == value) return false;
        member = value;
        invalidate();
        return true;
    }

    /// Makes the changes of a node that is drawn by this one without being its child count as this one's.
    void watch(Node& part, bool watching);

private:
    friend class Director;

    template <class T>
    void changePlacement(T& member, const T& value);
    void invalidatePlacement();
    void insertChild(NodePtr child);
    NodePtr takeChild(Node& child);

    /// Counts the changes to which nodes have actions or updates, and to their actions, so that the frame's
    /// step can tell whether its list of them still holds.
    static unsigned busyChanges() { return busyChanges_.load(std::memory_order_relaxed); }

    /// Keeps count of the nodes with actions or an update, so that the frame's step skips the others.
    void noteBusy();
    void addBusy(int count);
    void setRunning(bool running);

    Node* parent_ = nullptr;         // cleared by the parent's destructor
    Node* watcher_ = nullptr;        // cleared by the watcher's destructor
    std::vector<NodePtr> children_;  // in drawing order
    std::uint64_t revision_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float turn_ = 0;
    int zOrder_ = 0;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool flippedX_ = false;
    bool running_ = false;
    bool actionsPaused_ = false;
    Effect effect_;

    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::shared_ptr<std::function<void(double)>> update_;  // shared, so that it may replace itself
    std::function<double()> updateIdleFor_;
    bool busyItself_ = false;  // it has actions or an update
    int busy_ = 0;             // such nodes in the subtree, itself included
    inline static std::atomic<unsigned> busyChanges_ = 0;

    std::function<void()> exitHandler_;
};

}  // namespace moonharbor::engine
