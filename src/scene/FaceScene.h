// The scene "face": the avatar editor behind its loading cover. The music plays on.
#pragma once

#include "core/base/Scene.h"

namespace moonharbor {

class FaceScene : public Scene {
public:
    FaceScene();

    void init() override;
};

}  // namespace moonharbor
