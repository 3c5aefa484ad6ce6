// The scene "login": the login screen, and on phones the automatic login.
#pragma once

#include "core/base/Scene.h"

namespace moonharbor {

class LoginScene : public Scene {
public:
    LoginScene();

    void init() override;
    void playMusic() override;
    void start() override;
};

}  // namespace moonharbor
