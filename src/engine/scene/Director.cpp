#include "engine/scene/Director.h"

#include <utility>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/input/EditBoxNode.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor::engine {
namespace {

bool isShown(const Node& node) {
    const NodePtr parent = node.getParent();
    return node.isRunning() && node.isVisible() && (!parent || isShown(*parent));
}

std::shared_ptr<EditBoxNode> findEditBox(const NodePtr& node, Vec2 world) {
    if (!node->isVisible()) return nullptr;
    const auto& children = node->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto box = findEditBox(*child, world)) return box;
    }
    auto box = std::dynamic_pointer_cast<EditBoxNode>(node);
    return box && box->getContentRect().contains(box->convertToNodeSpace(world)) ? box : nullptr;
}

void retire(SceneNode& scene) {
    scene.onTouch = nullptr;
    scene.onKeyReleased = nullptr;
    scene.cleanup();
}

}  // namespace

/// A snapshot of what a frame has to run. It holds the nodes, so callbacks are free to change the tree.
struct Director::FrameWork {
    std::vector<std::pair<NodePtr, std::shared_ptr<Playback>>> actions;
    std::vector<NodePtr> updates;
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
    const auto previous = std::exchange(scene_, std::move(scene));
    touch_.reset();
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
    if (onResize) guard(std::function(onResize));
}

void Director::setDesignHeight(float height) {
    require(height > 0, "the design height must be positive");
    designHeight_ = height;
    requestRedraw();
}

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
    for (const NodePtr& child : node->children_)
        collect(child, work);
}

void Director::step(double delay) {
    Scheduler::getInstance().step(delay);

    FrameWork work;
    if (scene_) collect(scene_, work);
    for (const auto& [node, playback] : work.actions) {
        if (!node->running_ || node->actionsPaused_ || playback->isStopped()) continue;
        bool over = true;  // an action that throws is dropped
        guard([&over, &run = *playback, delay] { over = run.advance(delay); });
        if (over) std::erase(node->playbacks_, playback);
    }
    for (const NodePtr& node : work.updates) {
        if (const auto update = node->update_; update && node->running_) guard([&] { (*update)(delay); });
    }

    if (const auto box = getFocus(); box && !isShown(*box)) setFocus(nullptr);
}

void Director::handleTouch(Touch::Phase phase, Vec2 designPoint) {
    using enum Touch::Phase;
    if (phase == Began) {
        if (touch_) handleTouch(Cancelled, *touch_);
        if (!inputEnabled_ || !scene_) return;
        touch_ = designPoint;
        if (getFocus() && findEditBox(scene_, designPoint) != getFocus()) setFocus(nullptr);
    }
    if (!touch_) return;

    const Touch touch{phase, designPoint, designPoint - *touch_};
    touch_ = designPoint;
    if (phase == Ended || phase == Cancelled) touch_.reset();

    // Looked up first, so that a box which this very touch opens does not take the focus.
    const auto box = phase == Ended ? findEditBox(scene_, designPoint) : nullptr;
    if (const auto scene = scene_; const auto onTouch = scene->onTouch) guard([&] { onTouch(touch); });
    if (box && isShown(*box)) {
        setFocus(box);
        box->placeCaret(designPoint);
    }
}

void Director::handleKey(Key key) {
    if (!inputEnabled_ || !scene_) return;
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

void Director::guard(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("unknown error");
    }
}

void Director::report(const std::string& error) {
    const auto handler = errorHandler_;
    if (!handler) return trace("error: {}", error);
    try {
        handler(error);
    } catch (const std::exception& second) {
        trace("error: {} (and while handling it: {})", error, second.what());
    }
}

bool Director::needsRedraw() const {
    return drawnRevision_ != (scene_ ? scene_->getRevision() : 0);
}

void Director::draw(Canvas& canvas) {
    const float scale = getPixelsPerUnit();
    if (scene_) guard([&] { scene_->visit(canvas, {Transform::scaling(scale, scale)}); });
    drawnRevision_ = scene_ ? scene_->getRevision() : 0;
}

}  // namespace moonharbor::engine
