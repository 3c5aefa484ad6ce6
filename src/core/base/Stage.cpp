/*
 * Runs the current scene and the per-frame work of the stage. init takes the window's metrics and
 * opens one scheduler entry, which frees retired objects and then raises the frame event and runs
 * the stage's timers. A scene that is left goes into the shared retired list before it is cleared,
 * so it outlives the call that replaced it.
 */
#include "core/base/Stage.h"

#include <ctime>

#include "audio/SoundManager.h"
#include "core/base/UiState.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"

namespace moonharbor {

using engine::Director;
using engine::Scheduler;

Stage::~Stage() {
    closeTimer();
}

void Stage::init(Size designSize) {
    auto& director = Director::getInstance();
    designSize_ = designSize;
    director.setDesignHeight(designSize.height);
    director.onResize = weakly(this, &Stage::onResize);
    measureWindow();

    trace("frameSize:{},{}", director.getFrameSize().width, director.getFrameSize().height);
    trace("designSize:{},{}", designSize.width, designSize.height);
    trace("winSize:{},{}", width(), height());
    trace("scale:{}", scale_);
    trace("uiScale:{}    uiBottom:{}", uiScale(), uiBottom());
    openTimer();
}

void Stage::measureWindow() {
    const auto& director = Director::getInstance();
    winSize_ = director.getWinSize();
    // A frame 960 pixels high over a design height of 1920 gives a scale of 0.5.
    scale_ = director.getFrameSize().height / designSize_.height;
}

void Stage::onResize() {
    measureWindow();
    if (currentScene_) currentScene_->onWindowResized();
}

void Stage::shutDown() {
    closeTimer();
    clearCurrentScene();
    currentScene_.reset();
    // The frame entry that would have freed these is already closed, so they are freed here.
    UiState::getInstance().retired.clear();
}

void Stage::clearCurrentScene() {
    if (!currentScene_ || !currentScene_->alive()) return;
    // The list keeps the scene allocated, since the code asking for the change may be running
    // inside it.
    UiState::getInstance().retired.push_back(currentScene_);
    currentScene_->touchEnabled = false;
    currentScene_->clear();
}

void Stage::runWithScene(const std::shared_ptr<Scene>& scene) {
    currentScene_ = scene;
    scene->addStage();
    Director::getInstance().runScene(scene->sceneNode());
    scene->start();
}

void Stage::replaceScene(const std::shared_ptr<Scene>& scene) {
    const auto began = std::clock();
    clearCurrentScene();
    SoundManager::getInstance().unloadAllSound();
    Director::getInstance().runScene(scene->sceneNode());

    currentScene_ = scene;
    scene->addStage();
    scene->preload();
    scene->start();

    // This waits until the new scene has preloaded and started, so the textures it holds by then
    // count as used.
    engine::TextureCache::getInstance().removeUnusedTextures();
    engine::Font::getInstance().letGoOfFilePages();
    hooks.sceneEntered();
    trace("=====>tick Stage replaceScene: \t{}\t{}", scene->name,
          double(std::clock() - began) / CLOCKS_PER_SEC);
}

Scene& Stage::currentScene() const {
    require(currentScene_ != nullptr, "no scene is running");
    return *currentScene_;
}

bool Stage::isScene(std::string_view name) const {
    return currentScene_ && currentScene_->name == name;
}

void Stage::openTimer() {
    if (frameEntry_) return;
    // The second closure tells how long the scheduler may wait. It gives 0 while anything is
    // retired, so a frame comes to free it even when no timer is due.
    frameEntry_ = Scheduler::getInstance().schedulePoll(
        [this](double delay) {
            // The list is swapped out before it is emptied, so a destructor that retires something
            // more adds to a fresh list, which the next frame frees.
            std::exchange(UiState::getInstance().retired, {}).clear();
            onFrameCallBack(delay);
        },
        [this] { return UiState::getInstance().retired.empty() ? secondsUntilFrameWork() : 0; });
}

void Stage::closeTimer() {
    if (const auto entry = std::exchange(frameEntry_, std::nullopt))
        Scheduler::getInstance().unschedule(*entry);
    dropTimers();
}

}  // namespace moonharbor
