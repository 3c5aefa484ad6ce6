/*
 * Keeps one stacked screen built at a time, with child screens laid over it. stack_ holds the
 * requests that screens are built from, current_ refers to the built one, and children_ refers
 * weakly to the children above it. addUI() removes the covered screen and pushes a request;
 * removeUI() plays the closing effect, after which finishClosing() either pops that request and
 * rebuilds the screen beneath or uncovers the child below. The stacked screens share backdrop_ and
 * grayLayer_, which are shown or hidden as the top screen changes.
 */
#include "core/managers/UIManager.h"

#include <fmt/core.h>

#include "audio/SoundManager.h"
#include "core/base/Sprite.h"
#include "core/base/Stage.h"
#include "core/managers/ScreenTransitions.h"

namespace moonharbor {

namespace {

constexpr std::string_view kMask = "gray_layer";

Control& rootUI() {
    return Stage::getInstance().currentScene().getUI();
}

/// Shows or hides one layer under the main scene's stacked screens, making it at first need.
void showLayer(Weak<Control>& slot, bool shown, const std::function<ControlPtr()>& makeLayer) {
    if (!Stage::getInstance().isScene("main")) return;
    // The slot is weak, so a layer that has gone with its scene is made anew here.
    if (shown && !slot.lock()) {
        if (const auto layer = makeLayer()) slot = &rootUI().addChild(layer);
    }
    if (const auto layer = slot.lock()) {
        layer->setVisible(shown);
        layer->setWinCenter();
    }
}

}  // namespace

void UIManager::playMusic(std::string_view name) {
    SoundManager::getInstance().playSound(fmt::format("res/sound/ui/{}.mp3", name));
}

std::shared_ptr<LayerColor> UIManager::newGrayLayer(std::string name) {
    const auto& stage = Stage::getInstance();
    return make<LayerColor>(std::move(name), Color{0, 0, 0, 180},
                            Size{stage.width() + 1, stage.height() + 2 * stage.uiBottom()});
}

void UIManager::setBackBtn(Control& ui) {
    const auto& stage = Stage::getInstance();
    ui.adjustTouchBox(0, stage.uiBottom(), 0, 2 * stage.uiBottom());
    if (auto* back = ui.getChild("back")) {
        back->setPosition(10,
                          back->getPositionY() + 2 * stage.uiBottom() / stage.uiScale() - stage.uiBottom());
    }
}

Control* UIManager::getUI(std::string_view name) {
    return rootUI().getChild<Control>(name);
}

void UIManager::reset() {
    stack_.clear();
    children_.clear();
    for (auto* slot : {&current_, &backdrop_, &grayLayer_}) {
        // The slot is emptied before its control is removed, so code that runs on removal already
        // finds no current screen.
        if (const auto ui = std::exchange(*slot, {}).lock()) ui->removeFromParent();
    }
}

Control* UIManager::addUI(ScreenRequest request) {
    // Only the class counts here: asking for the open screen's class with other arguments still
    // answers the open screen. current_ is set only while the stack has a record, so
    // getTopParams() is not null when a current screen exists.
    if (getCurrentUI() && getTopParams()->url == request.url) return getCurrentUI();
    if (auto* covered = getCurrentUI()) covered->removeFromParent();

    // Built before the push, which moves the request away.
    const auto ui = request.build();
    stack_.push_back({std::move(request)});
    // Children are not recorded with their screen, so the manager does not reopen them when it
    // rebuilds that screen.
    children_.clear();
    show(ui);
    return ui.get();
}

Control* UIManager::addChildUI(ScreenRequest request) {
    auto* current = getCurrentUI();
    if (!current) {
        addUI(std::move(request));
        return nullptr;
    }

    // The name is known only once the screen is built. If a child of that name is already open,
    // the new one is cleared and dropped.
    const auto ui = request.build();
    if (auto* open = current->getChild<Control>(ui->name)) {
        ui->clear();
        return open;
    }

    setBackBtn(*ui);
    const auto effect = effectOf(*ui);
    auto& below = topChild() ? *topChild() : *current;
    // The mask goes into the screen directly below, where returnToPreviousChild() later removes it
    // by name.
    if (effect.kGray && !below.getChild(kMask)) below.addChild(newGrayLayer()).setWinCenter();
    pushChild(current->addChild(ui));
    if (effect.kFull) current->setTop();
    playOpeningEffect(*ui);
    return ui.get();
}

Control* UIManager::replaceUI(ScreenRequest request) {
    const auto* top = getTopParams();
    if (getCurrentUI() && top->url == request.url && top->subject == request.subject) return getCurrentUI();
    // Emptying current_ first keeps addUI() from answering the old screen when the class is the
    // same, and from reading the top of a stack that has just been cleared.
    if (const auto replaced = std::exchange(current_, {}).lock()) replaced->removeFromParent();
    stack_.clear();
    return addUI(std::move(request));
}

void UIManager::replaceUI2(ScreenRequest request) {
    Stage::getInstance().addTimer([this, request = std::move(request)] { replaceUI(request); }, 0.5, 1, this);
}

void UIManager::show(const ControlPtr& ui) {
    // Set before raiseCurrent() and effects run, since raiseCurrent() finds the screen through it.
    current_ = ui;
    setBackBtn(*ui);
    const auto effect = effectOf(*ui);
    setUIBg(effect.kBg);
    setUIGray(effect.kGray);
    rootUI().addChild(ui);
    if (effect.kFull) raiseCurrent();
    playOpeningEffect(*ui);
    setChatUI(false);
}

void UIManager::setUIBg(bool shown) {
    showLayer(backdrop_, shown, [] { return Sprite::create("uiBg", "res/map/bg016.jpg"); });
}

void UIManager::setUIGray(bool shown) {
    showLayer(grayLayer_, shown, [] { return newGrayLayer(); });
}

void UIManager::raiseCurrent() {
    if (const auto mask = grayLayer_.lock()) mask->setTop();
    if (auto* current = getCurrentUI()) current->setTop();
}

void UIManager::removeUI(Control& ui) {
    if (!ui.alive()) return;
    playClosingEffect(ui, weakly(&ui, [this, &ui] { finishClosing(ui); }));
}

void UIManager::finishClosing(Control& ui) {
    // Both questions are settled before removeFromParent(), which may free the control. One that
    // is neither current nor a child, such as a plain pop-up, is just removed.
    const bool wasCurrent = current_.is(&ui);
    const bool wasChild = std::erase_if(children_, [&](const auto& child) { return child.is(&ui); }) > 0;
    ui.removeFromParent();
    if (wasCurrent) returnToPreviousScreen();
    if (wasChild) returnToPreviousChild();
}

void UIManager::returnToPreviousScreen() {
    current_.reset();
    children_.clear();
    // The last record is that of the screen which has just closed; the one beneath it is rebuilt
    // below.
    if (!stack_.empty()) stack_.pop_back();
    if (stack_.empty()) {
        setUIBg(false);
        setUIGray(false);
        setChatUI(true);
        return;
    }

    // Taken out of the record, so a saved status is restored once and must be set again before the
    // next screen covers this one.
    const auto status = std::exchange(stack_.back().status, {});
    // Builds from a copy, because a screen that changes the stack while it is built could
    // otherwise destroy the function being run.
    const auto ui = ScreenRequest(stack_.back().request).build();
    if (status) status(*ui);
    show(ui);
}

void UIManager::returnToPreviousChild() {
    auto* uncovered = topChild() ? topChild() : getCurrentUI();
    if (!uncovered) return;
    uncovered->removeChildByName(kMask);
    if (!effectOf(*uncovered).kFull) return;
    // The order matters: first the scene's mask, then the current screen over it, then the
    // uncovered child.
    raiseCurrent();
    uncovered->setTop();
}

Control* UIManager::topChild() const {
    // A child may have removed itself without the manager.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (const auto ui = child->lock()) return ui.get();
    }
    return nullptr;
}

// Only forgets the child: the control stays in its parent, and so does the mask beneath it.
Control* UIManager::popChild() {
    auto* top = topChild();
    std::erase_if(children_, [&](const auto& child) { return child.is(top); });
    return top;
}

const ScreenRequest* UIManager::getTopParams() const {
    return stack_.empty() ? nullptr : &stack_.back().request;
}

bool UIManager::setTopParams(ScreenRequest request) {
    if (stack_.empty()) return false;
    stack_.back().request = std::move(request);
    return true;
}

void UIManager::setUIStatus(Status status) {
    // Belongs to the top record, so it has to be set before addUI() pushes the next one.
    if (!stack_.empty()) stack_.back().status = std::move(status);
}

void UIManager::removeCurUIMask(std::string_view name) {
    if (auto* current = getCurrentUI()) current->removeChildByName(name);
}

void UIManager::setChatUI(bool shown) {
    auto* chat = Stage::getInstance().isScene("main") ? getUI("Chat") : nullptr;
    if (!chat) return;
    chat->setVisible(shown);
    if (shown) chat->setTop();
}

}  // namespace moonharbor
