// One run of the game. It owns every service, so a restart, like every test, destroys it and builds
// another, and nothing of the old run can reach the new one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Main.h"
#include "engine/Engine.h"
#include "native/Device.h"
#include "platform/Settings.h"

namespace moonharbor {

struct ClientSetup {
    engine::EngineSetup engine;
    std::string variant = "preandroid";
    Settings settings;
    std::optional<DevicePlatform> device;  ///< absent: the variant's own system
    Device::System system;
    Main::CallStack callStack;
};

class Client {
public:
    /// Builds the services and shows nothing yet; Main::main() starts the game.
    explicit Client(const ClientSetup& setup);
    ~Client();

private:
    struct Services;

    std::unique_ptr<Services> services_;
};

}  // namespace moonharbor
