// The one stage: the window's metrics, the current scene, and the timers that outlive scenes.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/base/Scene.h"
#include "engine/base/Service.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor {

class Stage : public Service<Stage>, public TimerOwner {
public:
    /// What the stage and its scenes ask of the layers above; an unset hook does nothing.
    struct Hooks {
        std::function<void()> sceneEntered = [] {};    // after every replaceScene
        std::function<void()> triggerReLogin = [] {};  // after a release outside the login scene
        std::function<void()> exit = [] {};            // the back key in the main scene
        std::function<void()> restartGame = [] {};     // developer key R
        std::function<void()> fakePhase = [] {};       // developer key K
    };

    ~Stage() override;

    Hooks hooks;

    /// Shows the whole design height, lets the width follow the window, and starts the timers.
    void init(Size designSize);
    /// Clears the current scene. The run's owner calls this while the services that screens use still exist.
    void shutDown();

    void runWithScene(const std::shared_ptr<Scene>& scene);
    /// Clears the current scene and starts the given one, all before returning.
    void replaceScene(const std::shared_ptr<Scene>& scene);
    /// Replaces the current scene, or runs the first one.
    void showScene(const std::shared_ptr<Scene>& scene) {
        currentScene_ ? replaceScene(scene) : runWithScene(scene);
    }

    /// Null before the first scene.
    Scene* getCurrentScene() const { return currentScene_.get(); }
    /// Throws before the first scene.
    Scene& currentScene() const;
    bool isScene(std::string_view name) const;

    Size designSize() const { return designSize_; }
    /// The window in design units.
    Size winSize() const { return winSize_; }
    float width() const { return winSize_.width; }
    float height() const { return winSize_.height; }
    /// Device pixels per design unit.
    float scale() const { return scale_; }
    float uiScale() const { return width() / designSize_.width; }
    float uiBottom() const { return (640 - 480 * uiScale()) / 2; }
    float uiLeft() const { return (540 * uiScale() - 540) / 2; }

    void openTimer();
    void closeTimer();

private:
    void measureWindow();
    void onResize();
    void clearCurrentScene();

    Size designSize_{1080, 1920};
    Size winSize_ = designSize_;
    float scale_ = 1;
    std::shared_ptr<Scene> currentScene_;
    std::optional<engine::Scheduler::Id> frameEntry_;
};

}  // namespace moonharbor
