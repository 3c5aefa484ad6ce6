// The root of one screen state, and the place where touches and keys enter the controls.
#pragma once

#include <memory>
#include <string>

#include "core/base/Control.h"
#include "engine/input/Input.h"

namespace moonharbor {

namespace engine {
class SceneNode;
}

class Scene : public Control {
public:
    explicit Scene(std::string sceneName);

    /// Adds the root screen.
    template <class T>
    T& setUI(const std::shared_ptr<T>& ui) {
        ui_ = ui;
        return addChild(ui);
    }

    /// The root screen, or the scene itself while it has none. Pop-ups attach themselves here.
    Control& getUI();

    virtual void playMusic() {}
    /// Runs before start() when the scene replaces another.
    virtual void preload() {}
    /// Runs once the scene is the current one.
    virtual void start() {}

    bool touch(TouchRecord& record) override;
    void onWindowResized() override;
    void clear() override;

    /// Starts listening to every finger, not only the first.
    void openTouches();

    std::shared_ptr<engine::SceneNode> sceneNode() const;

protected:
    /// A place for an effect where a finger comes down.
    virtual void addTouchEff(Vec2 /*point*/) {}
    /// After openTouches(), runs whenever a finger comes down.
    virtual void onTouches() {}

private:
    void onTouch(const engine::Touch& touch);
    void onKeyReleased(engine::Key key);

    Weak<Control> ui_;
};

/// The record that routing passes on for a touch of the engine.
TouchRecord toTouchRecord(const engine::Touch& touch);

}  // namespace moonharbor
