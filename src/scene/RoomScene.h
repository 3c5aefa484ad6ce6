// The scene "room": one game, without music.
#pragma once

#include "core/base/Scene.h"

namespace moonharbor {

class RoomScene : public Scene {
public:
    RoomScene();

    void init() override;
};

}  // namespace moonharbor
