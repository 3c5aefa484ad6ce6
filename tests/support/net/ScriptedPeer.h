// A game server on a loopback port that does only what the test tells it to. It has no thread and never
// answers by itself, so leaving it alone is how a server stalls. The client hears it on its next frame.
//
//     peer.send(GCKick{.reason = 1});
//     stepFrame();
//     EXPECT_EQ(peer.take<CGLoginAuth>().value().platform, "ios");
#pragma once

#include <optional>
#include <string_view>

#include "support/net/Inbox.h"
#include "transport/Connection.h"

namespace moonharbor::test {

class ScriptedPeer : public Inbox {
public:
    static constexpr const char* kHost = "127.0.0.1";

    ScriptedPeer();

    int port() const { return port_; }

    /// Refuses new connections until listen(); an open one stays.
    void refuse();
    void listen();

    /// Sending goes to the newest connection, and throws when there is none.
    template <wire::Message M>
    void send(const M& message) {
        send(wire::toPacket(message));
    }
    void send(const wire::Packet& packet);
    void sendBytes(std::string_view bytes);

    /// Sends on what the client was not ready for. The peer queues any amount, as a test asks.
    void flush();

    /// The client sees reason 100.
    void close();

    /// The client sees reason 101.
    void reset();

    bool isConnected();

    /// How many connections the client has opened so far.
    int connections();

private:
    void poll() override;
    void drain();
    transport::Connection& client();

    std::optional<transport::Listener> listener_;
    std::optional<transport::Connection> client_;
    int port_ = 0;
    int connections_ = 0;
};

}  // namespace moonharbor::test
