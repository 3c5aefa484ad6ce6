/*
 * Runs one scene at a time: it steps timers, actions and updates, passes on touches, keys and
 * text, and draws. Callbacks may change the tree, the scene or the focus while they run, so the
 * methods hold local copies of what they use and check again after a call. Drawing notes the
 * scene's revision, and the test for a redraw compares against it.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/input/EditBoxNode.h"
#include "engine/input/TouchNode.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor::engine {
namespace {

// Parents come before their children and siblings keep their order, so a caller that walks the
// result backwards meets the topmost first.
void findTouchNodes(const NodePtr& node, std::vector<std::shared_ptr<TouchNode>>& topmostLast) {
    if (auto listener = std::dynamic_pointer_cast<TouchNode>(node))
        topmostLast.push_back(std::move(listener));
    for (const NodePtr& child : node->getChildren())
        findTouchNodes(child, topmostLast);
}

// Children are tried last to first and before their parent, so the topmost box under the point
// wins. A hidden node rules out its whole branch.
std::shared_ptr<EditBoxNode> findEditBox(const NodePtr& node, Vec2 world) {
    if (!node->isVisible()) return nullptr;
    const auto& children = node->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto box = findEditBox(*child, world)) return box;
    }
    auto box = std::dynamic_pointer_cast<EditBoxNode>(node);
    return box && box->getContentRect().contains(box->convertToNodeSpace(world)) ? box : nullptr;
}

// Clearing the handlers also frees what they captured; one that held its own scene would otherwise
// keep it alive.
void retire(SceneNode& scene) {
    scene.onTouch = nullptr;
    scene.onKeyReleased = nullptr;
    scene.cleanup();
}

}  // namespace

/// What a frame has to run: the nodes of the scene with actions or an update, in the order of the tree, as
/// they were when the changes counted `busyChanges`. It holds them weakly, so callbacks are free to change
/// the tree, and a node that has gone is passed over.
struct Director::FrameWork {
    std::vector<std::pair<std::weak_ptr<Node>, std::weak_ptr<Playback>>> actions;
    std::vector<std::weak_ptr<Node>> updates;
    std::weak_ptr<SceneNode> scene;
    unsigned busyChanges = 0;

    // A weak pointer is compared, not an address, so a new scene that happens to reuse an old
    // one's memory is not mistaken for it.
    bool holdsFor(const std::shared_ptr<SceneNode>& running) const {
        return scene.lock() == running && busyChanges == Node::busyChanges();
    }
};

Director::Director(Size frameSize) {
    setFrameSize(frameSize);
}

Director::~Director() {
    if (const auto scene = std::exchange(scene_, nullptr)) retire(*scene);
}

void Director::runScene(std::shared_ptr<SceneNode> scene) {
    require(scene != nullptr, "runScene: no scene");
    if (scene == scene_) return;
    // The new scene is in place before the old one is stopped and retired, so code that runs
    // during the retirement already finds the new one. Touches in progress are forgotten without a
    // cancel.
    const auto previous = std::exchange(scene_, std::move(scene));
    touches_.clear();
    requestRedraw();
    scene_->setRunning(true);
    if (previous) {
        previous->setRunning(false);
        retire(*previous);
    }
}

void Director::setFrameSize(Size pixels) {
    require(pixels.width >= 1 && pixels.height >= 1, "the frame needs at least one pixel");
    if (std::exchange(frameSize_, pixels) == pixels) return;
    requestRedraw();
    // The handler is copied, so it may replace itself while it runs.
    if (onResize) guard(std::function(onResize));
}

void Director::setDesignHeight(float height) {
    require(height > 0, "the design height must be positive");
    designHeight_ = height;
    requestRedraw();
}

// The height is fixed and the width follows the frame's shape: 1920 x 1080 pixels with a design
// height of 720 give 1920 * 720 / 1080 = 1280 by 720.
Size Director::getWinSize() const {
    return {frameSize_.width * designHeight_ / frameSize_.height, designHeight_};
}

void Director::setDisplayStats(bool display) {
    displayStats_ = display;
    requestRedraw();
}

void Director::collect(const NodePtr& node, FrameWork& work) {
    for (const auto& playback : node->playbacks_)
        work.actions.emplace_back(node, playback);
    if (node->update_) work.updates.push_back(node);
    for (const NodePtr& child : node->children_) {
        // A child whose count is zero is passed over with all that lies below it.
        if (child->busy_ > 0) collect(child, work);
    }
}

void Director::step(double delay) {
    Scheduler::getInstance().step(delay);

    // Most frames change no node's work, and finding it again would visit every branch that holds some.
    // A step taken within this one finds its own.
    std::unique_ptr<FrameWork> held = lastWork_ ? std::move(lastWork_) : std::make_unique<FrameWork>();
    FrameWork& work = *held;
    if (!work.holdsFor(scene_)) {
        work.actions.clear();
        work.updates.clear();
        work.scene = scene_;
        work.busyChanges = Node::busyChanges();
        if (scene_ && scene_->busy_ > 0) collect(scene_, work);
    }
    for (const auto& [weakNode, weakPlayback] : work.actions) {
        const NodePtr node = weakNode.lock();
        const std::shared_ptr<Playback> playback = weakPlayback.lock();
        // Checked for each action at its turn, because one that ran earlier in this step may have
        // stopped, paused or removed it.
        if (!node || !playback || !node->running_ || node->actionsPaused_ || playback->isStopped()) continue;
        bool over = true;  // an action that throws is dropped
        guard([&over, &run = *playback, delay] { over = run.advance(delay); });
        // The action may have been removed while it advanced; then nothing is erased here and the
        // change is not noted a second time.
        if (over && std::erase(node->playbacks_, playback) > 0) node->noteBusy();
    }
    for (const std::weak_ptr<Node>& weakNode : work.updates) {
        const NodePtr node = weakNode.lock();
        if (!node) continue;
        // The local copy keeps the function alive if the update replaces or clears itself during
        // the call.
        if (const auto update = node->update_; update && node->running_) guard([&] { (*update)(delay); });
    }
    lastWork_ = std::move(held);

    if (const auto box = getFocus(); box && !box->isShown()) setFocus(nullptr);
}

double Director::secondsUntilWork(const Node& node) {
    if (node.update_ && !node.updateIdleFor_) return 0;
    double until = node.update_ ? node.updateIdleFor_() : Scheduler::kNever;
    for (const auto& playback : node.playbacks_)
        until = std::min(until, playback->quietFor());
    for (const NodePtr& child : node.children_) {
        if (child->busy_ > 0 && until > 0) until = std::min(until, secondsUntilWork(*child));
    }
    return until;
}

double Director::secondsUntilBusy() const {
    if (needsRedraw() || getFocus()) return 0;
    const double scene = scene_ && scene_->busy_ > 0 ? secondsUntilWork(*scene_) : Scheduler::kNever;
    return std::min(scene, Scheduler::getInstance().secondsUntilDue());
}

void Director::handleTouch(Touch::Phase phase, Vec2 designPoint, int id) {
    using enum Touch::Phase;
    if (phase == Began) {
        // A second press with the same id first cancels the touch still held under it, so
        // listeners hear an end to each beginning.
        if (touches_.contains(id)) handleTouch(Cancelled, touches_[id], id);
        // Input that is switched off stops new touches here, while those already down are still
        // followed to their end.
        if (inputEnabled_ && scene_) touches_[id] = designPoint;
    }
    if (!touches_.contains(id)) return;
    // The exchange yields the last point and stores the new one: from (10, 10) to (14, 9) the
    // movement is (4, -1). At a press both are the same, so it is zero.
    const Touch touch{phase, designPoint, designPoint - std::exchange(touches_[id], designPoint), id};
    // Forgotten before anyone hears of it, so a listener that cancels all touches does not end
    // this one twice.
    if (phase == Ended || phase == Cancelled) touches_.erase(id);

    const auto scene = scene_;
    std::vector<std::shared_ptr<TouchNode>> listeners;
    findTouchNodes(scene, listeners);
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if ((*listener)->isRunning()) guard([&] { (*listener)->hear(touch); });
    }
    // The scene and its edit boxes follow the touch with id 0 alone, and not if a listener has
    // just changed the scene.
    if (id == 0 && scene == scene_) touchScene(touch);
}

void Director::cancelTouches() {
    // Walks a copy, since handling a cancel erases from the map.
    for (const auto& [id, point] : std::map(touches_))
        handleTouch(Touch::Phase::Cancelled, point, id);
}

void Director::touchScene(const Touch& touch) {
    using enum Touch::Phase;
    const auto scene = scene_;

    // Looked up first, so that a box which this very touch opens does not take the focus.
    const auto box = touch.phase == Moved ? nullptr : findEditBox(scene, touch.location);
    // A press outside the focused box takes its focus away at once, but a box gains focus on the
    // release, and not on a cancel.
    if (touch.phase == Began && box != getFocus()) setFocus(nullptr);
    if (const auto onTouch = scene->onTouch) guard([&] { onTouch(touch); });
    if (touch.phase == Ended && box && box->isShown()) {
        setFocus(box);
        box->placeCaret(touch.location);
    }
}

void Director::handleKey(Key key) {
    if (!inputEnabled_ || !scene_) return;
    // While a box has the focus, the scene hears no keys, and Escape just ends the editing.
    if (getFocus()) {
        if (key == Key::Escape) setFocus(nullptr);
    } else if (const auto scene = scene_; const auto onKeyReleased = scene->onKeyReleased) {
        guard([&] { onKeyReleased(key); });
    }
}

void Director::setFocus(const std::shared_ptr<EditBoxNode>& box) {
    const auto previous = getFocus();
    if (previous == box) return;
    focus_ = box;
    if (previous) previous->setEditing(false);
    // Ending the previous box's editing may itself have moved the focus, so the new box is told
    // only if it still has it.
    if (box && box == getFocus()) box->setEditing(true);
}

void Director::handleText(const std::string& text) {
    if (const auto box = getFocus()) box->insert(text);
}

void Director::handleComposition(const std::string& text) {
    if (const auto box = getFocus()) box->compose(text);
}

void Director::handleEditKey(EditKey key) {
    if (const auto box = getFocus()) box->press(key);
}

void Director::setErrorHandler(std::function<void(const std::string&)> handler) {
    errorHandler_ = std::move(handler);
}

void Director::report(const std::string& error) {
    const auto handler = errorHandler_;
    if (!handler) return trace("error: {}", error);
    try {
        handler(error);
    } catch (const std::exception& second) {
        // Logged rather than reported, since reporting would call the failing handler again.
        trace("error: {} (and while handling it: {})", error, second.what());
    }
}

bool Director::needsRedraw() const {
    return drawnRevision_ != (scene_ ? scene_->getRevision() : 0);
}

void Director::draw(Canvas& canvas) {
    const float scale = getPixelsPerUnit();
    if (scene_) guard([&] { scene_->visit(canvas, {Transform::scaling(scale, scale)}); });
    // Read after the visit, so a change made while drawing counts as drawn and does not by itself
    // ask for another frame.
    drawnRevision_ = scene_ ? scene_->getRevision() : 0;
}

}  // namespace moonharbor::engine
