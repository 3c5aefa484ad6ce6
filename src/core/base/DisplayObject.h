// The base of everything drawn: one engine node with a name, a parent, listeners, timers and a life that
// clear() ends. A cleared object keeps an empty node, so code that carries on after closing its own
// screen does no harm.
// `setScaleY`, `pauseAction` and `resumeAction`, `marginRight`, `marginBottom` and `marginLeft`,
// `setStageCenter` and `changeParent` complete the node's geometry, actions and placing, and no screen calls
// them yet. They are here so that a screen which stretches along one axis, freezes its animations while
// something covers it, pins itself to an edge of its parent, sits in the design frame, or hands a child to
// another parent without a jump on screen does it through its own object and not the engine node.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/base/Shader.h"
#include "core/base/TimerOwner.h"
#include "engine/scene/Node.h"

namespace moonharbor {

class Control;

/// Builds a display object and then runs its init(). Every display object is made this way.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args);

class DisplayObject : public TimerOwner {
public:
    std::string name;
    bool touchEnabled = false;  // takes part in hit testing
    bool touchParent = false;   // lets the parent handle a touch too

    engine::Node& node() const { return *node_; }
    const engine::NodePtr& sharedNode() const { return node_; }

    /// Null when detached; a parent unlinks its children before it goes.
    Control* getParent() const { return parent_; }
    /// Detaches and clears the object. It stays allocated until the next frame.
    void removeFromParent();
    /// Becomes the last child: hit first, and drawn over siblings of equal z-order.
    void setTop();
    /// Changes the drawing order only; hit testing keeps the order of the list.
    void reorder(int z);
    /// Keeps the place on screen, but ends the object's actions and frame update.
    void changeParent(Control& newParent);

    Vec2 getPosition() const { return node_->getPosition(); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    void setPosition(Vec2 position) { node_->setPosition(position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition(x, getPositionY()); }
    void setPositionY(float y) { setPosition(getPositionX(), y); }
    Vec2 getAnchorPoint() const { return node_->getAnchorPoint(); }
    void setAnchorPoint(float x, float y) { node_->setAnchorPoint({x, y}); }
    virtual Size getContentSize() const { return node_->getContentSize(); }
    virtual void setContentSize(Size size) { node_->setContentSize(size); }

    /// The hit box, in the parent's space.
    Rect getBoundingBox() const;
    /// Moves the hit box left by dx and down by dy, and grows it by dw and dh; replaces an earlier call.
    void adjustTouchBox(float dx, float dy, float dw, float dh) { touchMargin_ = {dx, dy, dw, dh}; }
    void adjustTouchBox(float dx, float dy) { adjustTouchBox(dx, dy, 2 * dx, 2 * dx); }
    void adjustTouchBox(float dx) { adjustTouchBox(dx, dx); }

    float getScale() const { return getScaleX(); }
    float getScaleX() const { return node_->getScale().x; }
    float getScaleY() const { return node_->getScale().y; }
    void setScale(float scale) { node_->setScale(scale); }
    void setScaleX(float scale) { node_->setScale({scale, getScaleY()}); }
    void setScaleY(float scale) { node_->setScale({getScaleX(), scale}); }
    float getRotation() const { return node_->getRotation(); }
    void setRotation(float degrees) { node_->setRotation(degrees); }
    virtual void setFlipX(bool flipped) { node_->setFlippedX(flipped); }
    void setOpacity(std::uint8_t opacity) { node_->setOpacity(opacity); }
    bool isVisible() const { return node_->isVisible(); }
    void setVisible(bool visible) { node_->setVisible(visible); }

    engine::ActionPtr runAction(engine::ActionPtr action) { return node_->runAction(std::move(action)); }
    void stopAction(const engine::ActionPtr& action) { node_->stopAction(action); }
    void stopAllActions() { node_->stopAllActions(); }
    void pauseAction() { node_->pauseActions(); }
    void resumeAction() { node_->resumeActions(); }
    int numberOfRunningActions() const { return node_->numberOfRunningActions(); }

    // These assume the anchor (0, 0); those that need a parent do nothing without one.
    void marginCenter();
    void marginMiddle();
    void marginTop(float margin = 0);
    void marginRight(float margin = 0);
    void marginBottom(float margin = 0) { setPositionY(margin); }
    void marginLeft(float margin = 0) { setPositionX(margin); }
    void setParentCenter();
    void setWinCenter();
    void setStageCenter();

    /// The frame event and the timers run between these two, while the object is on the running scene.
    void openTimer();
    void closeTimer();

    void shader(const Shader::Effect& effect = {}) { applyEffect(effect); }

    /// Handles a routed touch, and answers whether the parent may handle it too.
    virtual bool touch(TouchRecord& record);
    /// Runs each time the object is attached.
    virtual void addStage() {}
    /// Runs on the scene and its direct children when the window's shape has changed.
    virtual void onWindowResized() {}
    virtual void clear();

protected:
    DisplayObject(std::string objectName, engine::NodePtr node);

    /// The second step of construction: here the object has an owner and its overrides are in force.
    virtual void init() {}
    virtual void applyEffect(const Shader::Effect& effect) { node_->setEffect(effect); }

    void raiseTouch(const TouchRecord& record);

    template <class NodeType>
    NodeType& nodeAs() const {
        return static_cast<NodeType&>(*node_);
    }

private:
    friend class Control;
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);

    /// The room left in the parent beside this object.
    std::optional<Size> slack() const;

    engine::NodePtr node_;
    Control* parent_ = nullptr;
    Rect touchMargin_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<DisplayObject&>(*object).init();
    return object;
}

/// Another owning pointer to an object that make() built.
template <class T>
std::shared_ptr<T> share(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace moonharbor
