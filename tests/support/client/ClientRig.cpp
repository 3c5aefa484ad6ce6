/*
 * Starts a whole client and steers it by stepping frames until a condition holds. The waits and
 * login helpers all rest on waitUntil(), which also carries out the restarts that the client asks
 * for. The login helpers begin a new run each time and tap the login button only if the client has
 * not connected by itself.
 */
#include "support/client/ClientRig.h"

#include <fmt/core.h>

#include "core/net/Network.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "modules/master/Protocol.h"

namespace moonharbor::test {

void ClientRig::start() {
    // The old client must be gone before the new one is built; assigning alone would construct the
    // new one first.
    stop();
    client_ = std::make_unique<Client>(clientSetup);
    engine::Director::getInstance().setErrorHandler([this](const std::string& error) {
        addError(error);
        Main::getInstance().onError(error);
    });
    engine::Scheduler::getInstance().schedule([this](double delay) {
        // Looked up in every frame, so a test may set or replace it during a run.
        if (everyFrame) everyFrame(delay);
    });
    Main::main();
}

void ClientRig::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Time is counted in stepped frames, not real seconds.
    for (double waited = 0; !condition(); waited += kFrameDelay) {
        if (waited > seconds)
            fail(fmt::format("waited {} s in vain, in the scene \"{}\"", seconds, scene().name));
        stepFrame();
        // The condition is next tested against the new run, so it must not hold on to objects of
        // the old one.
        if (Main::isRestartDue()) start();
    }
}

void ClientRig::waitForScene(std::string_view name, double seconds) {
    waitUntil([name] { return stage().isScene(name); }, seconds);
}

void ClientRig::startToLogin() {
    start();
    waitForScene("login");
}

void ClientRig::tapLogin() {
    tap(Device::getInstance().isPhone() ? "weixin" : "oldLogin.login");
}

void ClientRig::logInThroughSetup(const std::string& name) {
    constexpr int kProposalLength = 12;
    startToLogin();
    if (!Master::getInstance().connection().isConnected()) tapLogin();
    waitUntil([] { return shown("roleName") != nullptr; });
    tap("roleName");
    // From the end, 12 backspaces clear a proposal of up to 12 characters.
    engine::Director::getInstance().handleEditKey(engine::EditKey::End);
    for (int i = 0; i < kProposalLength; ++i)
        engine::Director::getInstance().handleEditKey(engine::EditKey::Backspace);
    type(name);
    tap("btnOk");
    waitUntil([] { return scene().getUI().name == "Main"; });
}

void ClientRig::logInAs(const std::string& name, int sex) {
    startToLogin();
    if (!Master::getInstance().connection().isConnected()) tapLogin();
    waitForScene("main");
    if (Master::getInstance().getName().empty()) Network::sendMsg(CGInitInfo{.name = name, .sex = sex});
    waitUntil([] { return scene().getUI().name == "Main"; });
}

}  // namespace moonharbor::test
