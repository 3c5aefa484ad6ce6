// The desktop application: one window, and in it one run of the client after another.
#pragma once

#include <string>

#include "Client.h"
#include "engine/Window.h"
#include "host/Options.h"

namespace moonharbor {

class Host {
public:
    /// Throws when the resources, the data directory or a display cannot be had.
    explicit Host(const Options& options);

    /// Until the player quits or the process is told to.
    void run();

private:
    void logNewScene();

    ClientSetup setup_;
    engine::Window window_;
    std::string drawnScene_;
};

}  // namespace moonharbor
