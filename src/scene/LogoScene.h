// The scene "logo", the first of every start. It shows the logo while it asks the descriptor service for
// the game server.
#pragma once

#include <string>

#include "core/base/Scene.h"

namespace moonharbor {

class LogoScene : public Scene {
public:
    LogoScene();

    void init() override;
    void start() override;
    void onWindowResized() override;

private:
    void getServerList();
    void doResult(int status, const std::string& response);
    void placeLogo();
};

/// Logs in by itself to the server that a launching application handed over; failing that, shows the login
/// scene.
void startFromHandOver();

}  // namespace moonharbor
