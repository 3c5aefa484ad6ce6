// The entry of a run: the start-up order, the wiring between the layers, and what the host and an uncaught
// error call.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Service.h"

namespace moonharbor {

class Main : public Service<Main> {
public:
    /// Gives the calls that led to the exception being handled, one to a line.
    using CallStack = std::function<std::string()>;

    /// Registers the modules' messages, and becomes the global error handler.
    explicit Main(CallStack callStack);
    ~Main();

    /// Starts the services and shows the logo scene.
    static void main();

    /// In place of the logo scene: goes to the server that a launching application handed over.
    static void start();

    /// Ends the session at once; the run itself ends when isRestartDue() says so.
    static void restartGame();
    static bool isRestartDue();

    static void enterBackground();
    static void enterForeground();

    /// Logs the error, shows it in a debug build, and reports it if the build has a report address.
    void onError(const std::string& error) const;

private:
    struct Handlers;

    static void startLogo();

    CallStack callStack_;
    std::unique_ptr<Handlers> handlers_;
};

}  // namespace moonharbor
