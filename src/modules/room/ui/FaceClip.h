// A player's avatar, cut to the shape of a picture. Add it to the container that it was sized for.
#pragma once

#include <memory>
#include <string>

#include "core/base/Control.h"

namespace moonharbor {

class PlayerFaceUI;

class FaceClip : public DisplayObject {
public:
    static constexpr const char* kName = "faceClip";

    /// `shape` is a picture of `container`; `raise` moves the avatar up inside it.
    FaceClip(const std::string& playerId, Control& container, DisplayObject& shape, float raise = 0);

    void clear() override;

private:
    std::shared_ptr<PlayerFaceUI> face_;
};

}  // namespace moonharbor
