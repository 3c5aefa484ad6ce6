// The fixture of tests that play a whole client against a scripted game server.
//
//     logIn({.name = "阿月", .rmb = 50});
//     tap("headIcon");
//     EXPECT_TRUE(peer.take<CGFaceGetColorInfo>());
//     send(GCKick{1});
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "modules/master/Protocol.h"
#include "support/client/ClientRig.h"
#include "support/net/ScriptedPeer.h"
#include "support/net/WebPeer.h"

namespace moonharbor::test {

class ClientTest : public ::testing::Test, public ClientRig {
protected:
    static constexpr const char* kAccount = "me";
    static constexpr const char* kToken = "secret-token";
    static constexpr const char* kAuthKey = "secret-key";
    static constexpr const char* kDescriptorPath =
        "/moonharbor-domain-names-service/domainNameDynamicServlet";

    /// No run has begun yet, so a test can first change `clientSetup`, the descriptor or the wall clock.
    ClientTest();
    ~ClientTest() override { stop(); }

    /// Serves a descriptor that names `peer`, plus members such as R"("isOpen": 0)".
    void describeServer(std::string_view moreMembers = {});

    /// From nothing to the main scene: the lobby, or the new-player setup for an empty name. What the
    /// scene sent as it opened is still in `peer`.
    void logIn(const Info& player = {.identifier = 10001, .name = "阿月", .sex = 2});

    /// The first half of that: begins a run and answers the handshake up to the client's CG_ASK_LOGIN.
    CGAskLogin beginLogin();

    /// The second half. Send whatever must come before GC_ASK_LOGIN between the two.
    void acceptLogin(const Info& player = {.identifier = 10001, .name = "阿月", .sex = 2});

    /// Has the client receive the message.
    template <wire::Message M>
    void send(const M& message) {
        peer.send(message);
        stepFrame();
    }

    /// Steps frames until the client has sent such a message, and takes it.
    template <wire::Message M>
    M await(double seconds = 10) {
        std::optional<M> message;
        waitUntil([&] { return (message = peer.take<M>()).has_value(); }, seconds);
        return *message;
    }

    ScriptedPeer peer;
    WebPeer web;
};

}  // namespace moonharbor::test
