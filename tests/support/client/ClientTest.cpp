/*
 * Plays the server's part in a login. The web peer serves a descriptor that leads the client to
 * the scripted game peer, and both peers advance once per frame of the client. beginLogin() and
 * acceptLogin() split the handshake so that a test can put messages in between.
 */
#include "support/client/ClientTest.h"

#include <fmt/core.h>

#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"

namespace moonharbor::test {

ClientTest::ClientTest() {
    clientSetup.settings.setDescriptorHost(web.hostAndPort());
    clientSetup.settings.reportHost = web.hostAndPort();
    everyFrame = [this](double) {
        web.poll();
        peer.flush();
    };
    describeServer();
}

void ClientTest::describeServer(std::string_view moreMembers) {
    web.pages[kDescriptorPath] = {
        fmt::format(R"({{"isForce": 1, "name": "月汐港", "addressIP": "{}", "addressPort": {}{}{}}})",
                    ScriptedPeer::kHost, peer.port(), moreMembers.empty() ? "" : ", ", moreMembers)};
}

void ClientTest::logIn(const Info& player) {
    beginLogin();
    acceptLogin(player);
}

CGAskLogin ClientTest::beginLogin() {
    startToLogin();
    // A client already connected at the login screen gets no tap and no authorization reply; its
    // CGAskLogin is awaited directly.
    const bool isAutomatic = Master::getInstance().connection().isConnected();
    if (!isAutomatic) {
        tapLogin();
        await<CGLoginAuth>();
        const char* pAccount = Device::getInstance().isPhone() ? "wx 月" : "";
        send(GCLoginAuth{
            .authKey = kAuthKey, .pAccount = pAccount, .name = "小汐", .sex = 2, .connectType = 0});
    }
    return await<CGAskLogin>();
}

void ClientTest::acceptLogin(const Info& player) {
    // Sent without stepping a frame, so it is queued ahead of the login's result.
    peer.send(GCHumanInfo{player});
    send(GCAskLogin{.result = 0, .account = kAccount, .name = player.name.value_or(""), .token = kToken});
    waitUntil([] { return !stage().isScene("login"); });
}

}  // namespace moonharbor::test
