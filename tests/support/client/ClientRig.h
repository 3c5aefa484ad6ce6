// A whole client on the stepped clock, with the part of the host that a test needs. Its data directory lasts
// across restarts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Client.h"
#include "support/ui/UiRig.h"

namespace moonharbor::test {

class ClientRig : public UiRig {
public:
    /// What the next run is built from: variant "preandroid", and so an Android device, unless changed.
    ClientSetup clientSetup{.engine = setup()};

    /// Runs in every frame; this is where a test's servers get their turn.
    std::function<void(double delay)> everyFrame;

    /// Begins a run on its logo scene, ending the current one if there is one.
    void start();
    void stop() { client_.reset(); }

    /// Steps frames, restarting the client when it asks for that, and throws if `seconds` pass first.
    void waitUntil(const std::function<bool()>& condition, double seconds = 10);
    void waitForScene(std::string_view name, double seconds = 10);

    /// Begins a run and waits for the login screen.
    void startToLogin();

    /// Presses the login button that the device offers: the quick login on a desktop, else WeChat.
    void tapLogin();

    /// Against the dev server: from nothing into the lobby, naming the player if the account is new.
    void logInAs(const std::string& name = "阿月", int sex = 2);

    /// As logInAs, but with the name typed into the setup screen in place of the one it proposes.
    void logInThroughSetup(const std::string& name);

private:
    std::unique_ptr<Client> client_;
};

}  // namespace moonharbor::test
