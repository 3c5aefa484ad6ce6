/*
 * Keeps the node tree consistent while callbacks may change it, and turns each node's placement
 * into the transforms it is drawn with. Changes of the picture and the count of busy nodes travel
 * up through the parents, while the running state passes down to the children. Exit handlers can
 * alter the tree in the middle of a walk, hence the copied child lists and the shared pointers
 * held during removal.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/action/Action.h"
#include "engine/base/Contract.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace moonharbor::engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child that someone else still owns outlives this node, and its raw parent pointer would
    // dangle.
    for (const NodePtr& child : children_)
        child->parent_ = nullptr;
}

// The tree

void Node::addChild(NodePtr child) {
    // Read before the pointer is moved from; a null child goes on to the other overload, which
    // rejects it.
    const int zOrder = child ? child->zOrder_ : 0;
    addChild(std::move(child), zOrder);
}

void Node::addChild(NodePtr child, int zOrder) {
    require(child != nullptr, "addChild: no node");
    require(!child->parent_, "addChild: the node already has a parent");
    // A child without a parent may still be the root of this very tree, and adding it would close
    // a loop that every walk up the parents would follow forever.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        require(ancestor != child.get(), "addChild: a node cannot contain itself");
    }
    child->zOrder_ = zOrder;
    Node& added = *child;
    insertChild(std::move(child));
    // Comes after the insertion, so the child already has its parent when it starts running. The
    // reference stays valid because children_ now owns the node.
    added.setRunning(running_);
}

void Node::insertChild(NodePtr child) {
    child->parent_ = this;
    addBusy(child->busy_);
    // upper_bound places the child after its equals: with z-orders 0, 0, 1, a new 0 becomes the
    // third. children_ must be sorted already.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::getLocalZOrder);
    children_.insert(place, std::move(child));
    invalidate();
}

// The child must be in children_, as the search result is used unchecked; callers make sure
// through parent_. The returned pointer keeps the child alive once the list has let go of it.
NodePtr Node::takeChild(Node& child) {
    const auto place = std::ranges::find(children_, &child, &NodePtr::get);
    NodePtr taken = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    addBusy(-child.busy_);
    invalidate();
    return taken;
}

void Node::removeChild(Node& child, Cleanup cleanup) {
    if (child.parent_ != this) return;
    const NodePtr removed = takeChild(child);
    // The exit handler runs when the node is already detached, and before cleanup(), which would
    // drop the handler uncalled.
    removed->setRunning(false);
    if (cleanup == Cleanup::Yes) removed->cleanup();
}

void Node::removeAllChildren() {
    const NodePtr keepAlive = weak_from_this().lock();
    // Walks a copy, since exit handlers may add or remove children. One that has left meanwhile is
    // skipped by removeChild's check of the parent.
    for (const NodePtr& child : std::vector(children_))
        removeChild(*child);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(*this, cleanup);
}

void Node::cleanup() {
    const NodePtr keepAlive = weak_from_this().lock();  // a dropped callback may have been the last owner
    stopAllActions();
    unscheduleUpdate();
    exitHandler_ = nullptr;
    for (const NodePtr& child : std::vector(children_))
        child->cleanup();
}

void Node::setRunning(bool running) {
    if (running_ == running) return;
    running_ = running;
    for (const NodePtr& child : std::vector(children_)) {
        // A sibling's exit handler may have moved this child elsewhere, or changed this node's own
        // state; hence the check, and running_ instead of the argument.
        if (child->parent_ == this) child->setRunning(running_);
    }
    Director* director = Director::findInstance();
    // Children have left by now, so handlers run from the leaves up. The handler is called through
    // a copy, so it may replace or clear itself.
    if (!running && exitHandler_ && director) director->guard(std::function(exitHandler_));
}

NodePtr Node::getParent() const {
    return parent_ ? parent_->weak_from_this().lock() : nullptr;
}

const std::vector<NodePtr>& Node::getChildren() const {
    return children_;
}

int Node::getLocalZOrder() const {
    return zOrder_;
}

void Node::setLocalZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder) return;
    // The new z-order is already set, which is harmless as takeChild searches one by one.
    // Reinsertion puts the node after siblings of equal z-order, and the running state is
    // untouched, so no exit handler is called.
    if (Node* parent = parent_) parent->insertChild(parent->takeChild(*this));
}

bool Node::isRunning() const {
    return running_;
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setExitHandler(std::function<void()> handler) {
    exitHandler_ = std::move(handler);
}

NodePtr Node::clone() const {
    NodePtr copy = clonePicture();
    copy->position_ = position_;
    copy->anchor_ = anchor_;
    copy->scale_ = scale_;
    // Asks the virtual getter, because a derived class may report a size other than size_.
    copy->size_ = getContentSize();
    copy->rotation_ = rotation_;
    copy->turn_ = turn_;
    copy->zOrder_ = zOrder_;
    copy->color_ = color_;
    copy->opacity_ = opacity_;
    copy->visible_ = visible_;
    copy->flippedX_ = flippedX_;
    copy->effect_ = effect_;
    for (const NodePtr& child : children_)
        copy->addChild(child->clone());
    return copy;
}

NodePtr Node::clonePicture() const {
    return std::make_shared<Node>();
}

// Change tracking

// invalidate() and invalidatePlacement(), which call each other up the tree, are in NodeChanges.cpp.

template <class T>
void Node::changePlacement(T& member, const T& value) {
    if (member == value) return;
    // invalidatePlacement() tells the parent only while the node can be seen, so the step from
    // shown to hidden, such as opacity 255 to 0, has to be announced here.
    const bool wasShown = visible_ && opacity_ > 0;
    member = value;
    if (wasShown && parent_ && !(visible_ && opacity_ > 0)) parent_->invalidate();
    invalidatePlacement();
}

void Node::watch(Node& part, bool watching) {
    if (watching) {
        part.watcher_ = this;
    } else if (part.watcher_ == this) {
        part.watcher_ = nullptr;
    }
}

// Geometry

Vec2 Node::getPosition() const {
    return position_;
}

void Node::setPosition(Vec2 position) {
    changePlacement(position_, position);
}

Vec2 Node::getAnchorPoint() const {
    return anchor_;
}

void Node::setAnchorPoint(Vec2 anchor) {
    changePlacement(anchor_, anchor);
}

Size Node::getContentSize() const {
    return size_;
}

void Node::setContentSize(Size size) {
    change(size_, size);
}

Rect Node::getContentRect() const {
    const Size size = getContentSize();
    return {0, 0, size.width, size.height};
}

Vec2 Node::getScale() const {
    return scale_;
}

void Node::setScale(Vec2 scale) {
    changePlacement(scale_, scale);
}

void Node::setScale(float scale) {
    setScale({scale, scale});
}

float Node::getRotation() const {
    return rotation_;
}

void Node::setRotation(float degrees) {
    changePlacement(rotation_, degrees);
}

void Node::setTurn(float degrees) {
    changePlacement(turn_, degrees);
}

Transform Node::getNodeToParentTransform() const {
    // The turn only narrows the width: 60 degrees halves it, and 180 mirrors it.
    const float scaleX = turn_ == 0 ? scale_.x : scale_.x * std::cos(turn_ * kRadiansPerDegree);
    Transform transform = Transform::scaling(scaleX, scale_.y);
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        transform = Transform{cosine, -sine, sine, cosine} * transform;
    }
    const Size size = getContentSize();
    // Shifts the node so that its anchor lands on its position. With size 100 by 40, anchor 0.5,
    // 0.5, scale 2 and position 300, 200, the scaled anchor is at 100, 40 and the origin at 200,
    // 160.
    const Vec2 origin = position_ - transform.apply(Vec2{anchor_.x * size.width, anchor_.y * size.height});
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::getNodeToWorldTransform() const {
    const Transform local = getNodeToParentTransform();
    return parent_ ? parent_->getNodeToWorldTransform() * local : local;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(getContentRect());
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getNodeToWorldTransform().inverse().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

// Appearance

void Node::setFlippedX(bool flipped) {
    changePlacement(flippedX_, flipped);
}

bool Node::isVisible() const {
    return visible_;
}

void Node::setVisible(bool visible) {
    changePlacement(visible_, visible);
}

std::uint8_t Node::getOpacity() const {
    return opacity_;
}

void Node::setOpacity(std::uint8_t opacity) {
    changePlacement(opacity_, opacity);
}

Color Node::getColor() const {
    return color_;
}

void Node::setColor(Color color) {
    changePlacement(color_, {color.r, color.g, color.b});
}

const Effect& Node::getEffect() const {
    return effect_;
}

void Node::setEffect(const Effect& effect) {
    changePlacement(effect_, effect);
}

void Node::visit(Canvas& canvas, const DrawState& parent) {
    if (!visible_ || opacity_ == 0) return;
    // opacity_ runs to 255 and the state's to 1: 128 under a parent at 0.5 gives about 0.25.
    drawTree(canvas, {parent.transform * getNodeToParentTransform(), parent.opacity * opacity_ / 255});
}

void Node::visitAsStencil(Canvas& canvas, const Transform& parent) {
    // The state's opacity starts at its default of 1. Descendants still go through visit(), so
    // hidden ones stay out of the stencil.
    drawTree(canvas, {parent * getNodeToParentTransform()});
}

void Node::drawTree(Canvas& canvas, const DrawState& state) {
    // One iterator serves both loops because the children are sorted by z-order; the list must not
    // change during drawing.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(canvas, state);
    draw(canvas, state);
    for (; child != children_.end(); ++child)
        (*child)->visit(canvas, state);
}

Brush Node::brush(const DrawState& state) const {
    Brush brush{state.transform, color_, state.opacity, effect_};
    // Maps x to width - x, so in a width of 100 the point 10 lands on 90. Only the brush is
    // changed, not the state that the children receive.
    if (flippedX_) brush.transform = brush.transform * Transform{-1, 0, 0, 1, getContentSize().width, 0};
    if (effect_.kind == Effect::Kind::Relief && effect_.reliefSize == Size{}) {
        brush.effect.reliefSize = getContentSize();
    }
    return brush;
}

// Actions and updates

ActionPtr Node::runAction(ActionPtr action) {
    require(action != nullptr, "runAction: no action");
    playbacks_.push_back(std::make_shared<Playback>(*this, action));
    noteBusy();
    return action;
}

void Node::stopAction(const ActionPtr& action) {
    const auto found = std::ranges::find(playbacks_, action, &Playback::action);
    if (found == playbacks_.end()) return;
    // Holds the playback until the list and the busy count are both up to date.
    const auto playback = *found;
    playback->setStopped(true);
    playbacks_.erase(found);
    noteBusy();
}

void Node::stopAllActions() {
    for (const auto& playback : std::exchange(playbacks_, {}))
        playback->setStopped(true);
    noteBusy();
}

void Node::pauseActions() {
    // The playbacks stay in the list, so the node still counts as busy and
    // numberOfRunningActions() does not drop.
    actionsPaused_ = true;
}

void Node::resumeActions() {
    actionsPaused_ = false;
}

int Node::numberOfRunningActions() const {
    return static_cast<int>(playbacks_.size());
}

void Node::scheduleUpdate(std::function<void(double)> update, std::function<double()> idleFor) {
    require(update != nullptr, "scheduleUpdate: no function");
    update_ = std::make_shared<std::function<void(double)>>(std::move(update));
    updateIdleFor_ = std::move(idleFor);
    noteBusy();
}

void Node::unscheduleUpdate() {
    update_.reset();
    updateIdleFor_ = nullptr;
    noteBusy();
}

void Node::noteBusy() {
    // Counted on each call, since a second action changes the work though the node was busy
    // before.
    busyChanges_.fetch_add(1, std::memory_order_relaxed);
    const bool busy = !playbacks_.empty() || update_;
    // busy_ moves only when the node itself turns busy or idle: the first action adds 1, a second
    // adds nothing, and losing the last takes 1 away.
    if (busy != std::exchange(busyItself_, busy)) addBusy(busy ? 1 : -1);
}

void Node::addBusy(int count) {
    if (count != 0) busyChanges_.fetch_add(1, std::memory_order_relaxed);
    // Each ancestor holds the total for its subtree, so attaching a branch with 3 busy nodes adds
    // 3 all the way to the root.
    for (Node* node = this; node && count != 0; node = node->parent_)
        node->busy_ += count;
}

}  // namespace moonharbor::engine
