/*
 * Keeps a tree of display objects in step with the engine's node tree. attach() and detach()
 * change both together, while a separate name table serves dotted look-ups. Touches enter at
 * touch(), go down to the child that is hit and come back up for as long as each level passes them
 * on. Removed children go to the retired list before they are cleared, so a handler still running
 * inside one does not lose its object.
 */
#include "core/base/Control.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/UiState.h"
#include "core/ui/ControlFactory.h"

namespace moonharbor {

namespace {

void retire(DisplayObjectPtr object) {
    UiState::getInstance().retired.push_back(std::move(object));
}

}  // namespace

Control::Control(std::string controlName, engine::NodePtr node)
    : DisplayObject(std::move(controlName), std::move(node)) {
    touchEnabled = true;
    touchParent = true;
}

Control::Control(SkinPtr skin, engine::NodePtr node) : Control(skin->name, std::move(node)) {
    skin_ = std::move(skin);
    setPosition(skin_->position());
    this->node().setContentSize(skin_->size());
}

Control::Control(SkinPtr skin, const Sheets& sheets)
    : Control(std::move(skin), std::make_shared<engine::Node>()) {
    // The sheets come first, so that their frames are loaded when the children are built.
    for (const auto& sheet : sheets) {
        addSpriteFrames(sheet);
    }
    appendChildren(*skin_);
}

Control::Control(std::string_view skinPath, const Sheets& sheets) : Control(loadSkin(skinPath), sheets) {}

// Children may have other owners and outlive this object, and their parent_ is a raw pointer that
// would dangle.
Control::~Control() {
    for (const auto& entry : children_) {
        if (entry->parent_ == this) entry->parent_ = nullptr;
    }
}

void Control::appendChildren(const Skin& skin) {
    for (const auto& entry : skin.children) {
        // Named before it is added, because attach() does not name a child that it leaves
        // unlisted. With two layout children called "a", child("a") gives the second and
        // getChild("a") the first.
        const auto object = built_.emplace_back(buildControl(entry));
        exposeByName(object);
        addChild(object);
    }
}

void Control::attach(const DisplayObjectPtr& child, std::optional<int> z) {
    require(alive(), "self._ccnode is nil");
    require(child && child->alive(), "child._ccnode is nil");
    require(!child->parent_, "child._parent not nil");

    node().addChild(child->node_, z.value_or(child->node().getLocalZOrder()));
    if (listed(child->name)) {
        unlisted_.push_back(child);
        return;
    }
    children_.push_back(child);
    // Set before addStage(), so that the hook can already reach its parent.
    child->parent_ = this;
    exposeByName(child);
    child->addStage();
}

void Control::exposeByName(const DisplayObjectPtr& object) {
    const auto taken = std::ranges::find(names_, object->name, &decltype(names_)::value_type::first);
    if (taken == names_.end()) {
        names_.emplace_back(object->name, object);
    } else {
        taken->second = object;
    }
}

void Control::exposePanelChildren() {
    if (const auto* panel = findChild("panel")) {
        for (const auto& entry : panel->getChildren()) {
            exposeByName(entry);
        }
    }
}

DisplayObjectPtr Control::detach(DisplayObject& child, engine::Cleanup cleanup) {
    const auto found = std::ranges::find(children_, &child, &DisplayObjectPtr::get);
    if (found == children_.end()) return nullptr;

    // Moved out before the erase, which could otherwise destroy the last owner while the object is
    // still in use.
    auto detached = std::move(*found);
    children_.erase(found);
    detached->node().removeFromParent(cleanup);
    detached->parent_ = nullptr;
    return detached;
}

void Control::removeChild(DisplayObject& child) {
    require(alive(), "self._ccnode is nil");
    require(child.alive(), "child._ccnode is nil");
    if (const auto removed = detach(child, engine::Cleanup::Yes)) {
        retire(removed);
        removed->clear();
    }
}

// Unlike removeChild(), this forgets the name as well, so child() no longer finds it. A name that
// is not listed changes nothing.
void Control::removeChildByName(std::string_view childName) {
    require(alive(), "self._ccnode is nil");
    auto* found = listed(childName);
    if (!found) return;
    std::erase_if(names_, [&](const auto& entry) { return entry.first == childName; });
    if (const auto removed = detach(*found, engine::Cleanup::Yes)) {
        retire(removed);
        // A child whose clear() was called directly is still listed; it is unlinked here without
        // being cleared twice.
        if (removed->alive()) removed->clear();
    }
}

void Control::removeAllChildren() {
    node().removeAllChildren();
    clearChildren();
}

void Control::clearChildren() {
    // A child's clear() may remove a sibling, so each stays listed until its turn is over.
    for (const auto* group : {&children_, &unlisted_}) {
        // The loop walks a copy, since clear() may shrink the real list. A sibling removed on the
        // way is no longer alive at its turn and is skipped.
        for (const auto& entry : std::vector(*group)) {
            retire(entry);
            if (entry->alive()) entry->clear();
        }
    }
    children_.clear();
    unlisted_.clear();
}

DisplayObject* Control::listed(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &DisplayObject::name);
    return found == children_.end() ? nullptr : found->get();
}

// Takes one segment per call: "topView.more" finds "topView" in this table, then asks that object
// for "more". The result is null when a segment is unknown or a middle one is no Control.
DisplayObject* Control::resolve(std::string_view path) const {
    const auto dot = path.find('.');
    const auto found = std::ranges::find(names_, path.substr(0, dot), &decltype(names_)::value_type::first);
    if (found == names_.end()) return nullptr;
    if (dot == std::string_view::npos) return found->second.get();

    const auto* container = dynamic_cast<const Control*>(found->second.get());
    return container ? container->resolve(path.substr(dot + 1)) : nullptr;
}

void Control::failLookup(std::string_view path) const {
    // Looks the path up again without a type; if something is found now, only the cast can have
    // failed.
    fail(fmt::format("{}: child \"{}\" {}", name, path,
                     resolve(path) ? "is of another type" : "does not exist"));
}

// Reaches the listed children only; the container's own node gets no effect.
void Control::applyEffect(const Shader::Effect& effect) {
    for (const auto& entry : children_) {
        entry->shader(effect);
    }
}

bool Control::touch(TouchRecord& record) {
    // A control that is off or hidden raises nothing and asks no child, but still answers with its
    // touchParent.
    if (!enabled || !touchEnabled || !isVisible()) return touchParent;

    bool pass = true;
    if (touchChildren) {
        auto* hit = getTouchedChild(record.p);
        const auto held = hit ? hit->hold() : nullptr;
        changeTouchedChild(hit, record.p);
        // A child that answers false ends the way up: this control raises nothing and answers
        // false in turn, so its ancestors stay silent too.
        if (hit) pass = hit->touch(record);
    }
    if (pass) raiseTouch(record);
    return pass && touchParent;
}

void Control::changeTouchedChild(DisplayObject* hit, Vec2 point) {
    const auto previous = lastTouch_.lock();
    if (hit == previous.get()) return;

    // A crossing goes through the target's own touch(). An "out" whose point misses all of the
    // target's children is therefore passed on to the one it hit last.
    const auto notify = [point](DisplayObject& target, Event::TouchKind kind) {
        TouchRecord crossing{kind, point};
        target.touch(crossing);
    };
    if (hit) notify(*hit, Event::Touch_over);
    // Checked after the "over", whose handler may have removed the old child; one that has left
    // this parent gets no "out".
    if (previous && previous->parent_ == this) notify(*previous, Event::Touch_out);
    lastTouch_ = hit;
}

DisplayObject* Control::getTouchedChild(Vec2 point) const {
    // The children's boxes lie in this node's space, so the window point is converted once for all
    // of them.
    const Vec2 local = node().convertToNodeSpace(point);
    const auto hit = std::find_if(children_.rbegin(), children_.rend(), [local](const auto& entry) {
        return entry->touchEnabled && entry->isVisible() && entry->getBoundingBox().contains(local);
    });
    return hit == children_.rend() ? nullptr : hit->get();
}

bool Control::owns(const std::string& path) const {
    return std::ranges::find(files_, path, &FileOwners::Lease::path) != files_.end();
}

void Control::addTexture(const std::string& path) {
    if (!owns(path)) files_.push_back(FileOwners::getInstance().ownTexture(path, name));
}

void Control::addSpriteFrames(const std::string& plist, std::string png) {
    // "ui/a.plist" is cut to "ui/a." and becomes "ui/a.png".
    if (png.empty()) png = plist.substr(0, plist.rfind("plist")) + "png";
    if (!owns(plist)) files_.push_back(FileOwners::getInstance().ownSheet(plist, png, name));
}

void Control::addArmatureFrame(const std::string& file) {
    if (!owns(file)) files_.push_back(FileOwners::getInstance().ownArmature(file, name));
}

// Children go first and the file leases last, so the files stay owned while nodes that draw from
// them are taken down. names_ and built_ are kept, which leaves a screen's references to its
// children valid.
void Control::clear() {
    clearChildren();
    DisplayObject::clear();
    files_.clear();
}

}  // namespace moonharbor
