/*
 * Places one drawn object, runs its frame work, raises its touches and ends its life. Positions
 * are worked out from content sizes or the window and written to the node. Removal goes through
 * the parent, which drops its own entry before it calls clear(); clear() alone cuts only this
 * object's link to the parent.
 */
#include "core/base/DisplayObject.h"

#include "core/base/Control.h"
#include "core/base/Stage.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor {

DisplayObject::DisplayObject(std::string objectName, engine::NodePtr node)
    : name(std::move(objectName)), node_(std::move(node)) {
    node_->setAnchorPoint({0, 0});
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void DisplayObject::setTop() {
    // The parent is kept in a local because detach() sets parent_ to null. Adding the object again
    // also runs addStage() again.
    if (auto* parent = parent_) parent->addChild(parent->detach(*this, engine::Cleanup::No));
}

void DisplayObject::reorder(int z) {
    if (parent_) node_->setLocalZOrder(z);
}

void DisplayObject::changeParent(Control& newParent) {
    require(parent_, "changeParent needs a parent");
    // Read before the detach, while the old parent still defines the position. With unscaled
    // parents at x 100 and 50, a child at 10 is at 110 on screen and ends at 60.
    const Vec2 onScreen = parent_->node().convertToWorldSpace(getPosition());
    newParent.addChild(parent_->detach(*this, engine::Cleanup::Yes));
    setPosition(newParent.node().convertToNodeSpace(onScreen));
}

// After adjustTouchBox(5), a 100 by 40 box at (20, 20) is 110 by 50 at (15, 15).
Rect DisplayObject::getBoundingBox() const {
    const Rect box = node_->getBoundingBox();
    return {box.x - touchMargin_.x, box.y - touchMargin_.y, box.width + touchMargin_.width,
            box.height + touchMargin_.height};
}

std::optional<Size> DisplayObject::slack() const {
    if (!parent_) return std::nullopt;
    const Size outer = parent_->getContentSize();
    const Size inner = getContentSize();
    return Size{outer.width - inner.width, outer.height - inner.height};
}

void DisplayObject::marginCenter() {
    if (const auto room = slack()) setPositionX(room->width / 2);
}

void DisplayObject::marginMiddle() {
    if (const auto room = slack()) setPositionY(room->height / 2);
}

void DisplayObject::marginTop(float margin) {
    // Y grows upwards: height 40 in a parent of 100 with margin 10 gives y 50.
    if (const auto room = slack()) setPositionY(room->height - margin);
}

void DisplayObject::marginRight(float margin) {
    if (const auto room = slack()) setPositionX(room->width - margin);
}

void DisplayObject::setParentCenter() {
    marginCenter();
    marginMiddle();
}

void DisplayObject::setWinCenter() {
    const Size window = Stage::getInstance().winSize();
    const Size size = getContentSize();
    // The conversion below is relative to the node itself, so an old position would be subtracted
    // from the result.
    setPosition(0, 0);
    setPosition(
        node_->convertToNodeSpace({(window.width - size.width) / 2, (window.height - size.height) / 2}));
}

void DisplayObject::setStageCenter() {
    const auto& stage = Stage::getInstance();
    setPosition((stage.width() - stage.designSize().width) / 2,
                (stage.height() - stage.designSize().height) / 2);
}

void DisplayObject::openTimer() {
    node_->scheduleUpdate(weakly(this, [this](double delay) { onFrameCallBack(delay); }),
                          [weak = Weak<DisplayObject>(this)] {
                              // The node is shared and may outlive this object; it then reports
                              // that no frame work is due.
                              const auto held = weak.lock();
                              return held ? held->secondsUntilFrameWork() : engine::Scheduler::kNever;
                          });
}

void DisplayObject::closeTimer() {
    node_->unscheduleUpdate();
    dropTimers();
}

bool DisplayObject::touch(TouchRecord& record) {
    if (touchEnabled && isVisible()) raiseTouch(record);
    return touchParent;
}

void DisplayObject::raiseTouch(const TouchRecord& record) {
    dispatchEvent(Event::TouchEvent, record);
    if (record.etype == Event::Touch_ended) dispatchEvent(Event::Released, record);
}

void DisplayObject::clear() {
    touchEnabled = false;
    endLife();
    parent_ = nullptr;
    node_->removeAllChildren();
}

}  // namespace moonharbor
