// What a scene's root screen may offer to the avatar's packet handlers. A screen that does not derive from
// this is left alone.
#pragma once

namespace moonharbor {

class FaceScreen {
public:
    /// The own look has arrived.
    virtual void showFace() = 0;
    virtual void showBuySuccess() {}
    virtual void showWeixinPaySuccess() {}

protected:
    ~FaceScreen() = default;
};

}  // namespace moonharbor
