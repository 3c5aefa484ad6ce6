// What Image and Image9 share: a leaf that shows the picture of one state at a time.
#pragma once

#include "core/base/DisplayObject.h"
#include "core/base/Skin.h"

namespace moonharbor {

class Picture : public DisplayObject {
public:
    const SkinPtr& getSkin() const { return skin_; }
    State getState() const { return state_; }

    /// For a state without a picture, `force` shows nothing (or, for Down, the present picture 5% larger),
    /// else `isUseNormal` shows the first picture, else nothing changes and the answer is false.
    bool setState(State state, bool force = false, bool isUseNormal = false);

protected:
    Picture(SkinPtr skin, engine::NodePtr node);

    virtual void show(const StateSkin& record) = 0;
    virtual void showNothing() = 0;

private:
    void setEnlarged(bool enlarged);

    SkinPtr skin_;
    State state_ = State::Normal;
    bool enlarged_ = false;
};

}  // namespace moonharbor
