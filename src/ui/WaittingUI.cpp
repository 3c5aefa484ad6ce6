/*
 * Ties one overlay in the current scene to each packet number by its node name alone: create and
 * remove build the same name, so neither needs a table. The overlay builds its veil and spinner in
 * init, starts a one-shot timer there, and cancels it in clear.
 */
#include "ui/WaittingUI.h"

#include "core/base/LayerColor.h"
#include "core/base/Stage.h"
#include "core/utils/Decorations.h"

namespace moonharbor {

namespace {

constexpr int kZOrder = 9999;

// The scene's children are the registry, so an overlay's entry ends exactly when the overlay does.
std::string nameFor(int packetId) {
    return "WaittingUI_" + std::to_string(packetId);
}

Scene& scene() {
    return Stage::getInstance().currentScene();
}

}  // namespace

WaittingUI::WaittingUI(int packetId, double timeout)
    : Control(shareSkin({.name = nameFor(packetId)})), packetId_(packetId), timeout_(timeout) {}

void WaittingUI::init() {
    addChild(make<LayerColor>("veil", Color{0, 0, 0, 100}, Size{}));
    auto& content = addChild(make<Control>("res/common/WaittingSkin", Sheets{"res/common/Waitting.plist"}));
    // Both children must be added by now, because onWindowResized looks them up by name. The veil
    // gets its size here.
    onWindowResized();

    const Rect tip = content.child<Label>("txttip").getBoundingBox();
    const auto spinner = Common::getRotateFlower();
    spinner->setPosition({tip.x - 25, tip.center().y});
    // As a child of the content, the spinner stays beside the label when the content is centred
    // again.
    content.node().addChild(spinner);

    // A closure, because a method would be one timer shared by all overlays.
    timer_ = Stage::getInstance().addTimer([this] { onTimeout(); }, timeout_, 1, this);
}

WaittingUI& WaittingUI::create(int packetId, double timeout) {
    remove(packetId);
    return scene().addChild(make<WaittingUI>(packetId, timeout), kZOrder);
}

void WaittingUI::remove(int packetId) {
    scene().removeChildByName(nameFor(packetId));
}

void WaittingUI::cleanup() {
    for (auto* overlay : scene().getChildrenByType<WaittingUI>()) {
        overlay->removeFromParent();
    }
}

void WaittingUI::onTimeout() {
    // Removal comes last, after the final use of a member.
    dispatchEvent(Timeout, {packetId_});
    removeFromParent();
}

void WaittingUI::onWindowResized() {
    setContentSize(Stage::getInstance().winSize());
    child("veil").setContentSize(getContentSize());
    child("Waitting").setParentCenter();
}

void WaittingUI::clear() {
    // The timer's closure holds `this`, so it must not outlive the overlay.
    Stage::getInstance().delTimer(timer_);
    Control::clear();
}

}  // namespace moonharbor
