// The scene "main": the new-player setup while the player has no name, else the lobby.
#pragma once

#include "core/base/Scene.h"

namespace moonharbor {

class MainScene : public Scene {
public:
    MainScene();

    void init() override;
    void playMusic() override;

    /// Puts the lobby in place of the new-player setup; nothing when the lobby already shows.
    void switchToMainUI();
};

}  // namespace moonharbor
