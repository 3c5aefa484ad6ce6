// The developer scene "test": an animation that follows the finger, for trying effects and afterimages on.
#pragma once

#include "core/base/Scene.h"
#include "engine/skeleton/ArmatureNode.h"

namespace moonharbor::legacy {

class TestScene : public Scene {
public:
    TestScene() : Scene("test") {}

    engine::ArmatureNode& effect() const { return *effect_; }

    /// Adds a picture drawn with the "Blink" effect.
    void init2();

    /// Stands a paused copy beside the animation, in place of the last one.
    engine::ArmatureNode& fxGhost();
    /// An afterimage of the window's size with the animation in its corner, for the caller to add.
    ControlPtr fxGhost2();
    /// Leaves an afterimage where the animation is now.
    void fxGhost3();

private:
    void init() override { init3(); }
    void init3();
    void onClick(const TouchRecord& record) { effect_->setPosition(record.p); }

    /// A still of the animation, whose box begins at the picture's bottom-left corner.
    engine::NodePtr afterimage(Size size) const;

    std::shared_ptr<engine::ArmatureNode> effect_;
    std::shared_ptr<engine::ArmatureNode> copy_;
};

}  // namespace moonharbor::legacy
