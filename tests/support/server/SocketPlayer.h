// A player without a client: a socket to the dev server that sends what the test says. Seat a few beside
// the real client to decide what the other players do.
#pragma once

#include <string>

#include "modules/master/Protocol.h"
#include "support/net/Inbox.h"
#include "support/server/TestServer.h"
#include "transport/Connection.h"

namespace moonharbor::test {

class SocketPlayer : public Inbox {
public:
    /// Connects, and no more.
    explicit SocketPlayer(TestServer& server);

    /// The server has handled the message when this returns; its clock stands still.
    void send(const wire::Message auto& message) { send(wire::toPacket(message)); }
    void send(const wire::Packet& packet);
    void sendBytes(std::string_view bytes);

    /// Sends the message and takes the answer, which must come.
    template <class Answer>
    Answer ask(const wire::Message auto& message) {
        send(message);
        return take<Answer>().value();
    }

    /// A quick login. What the server sent before its answer stays in the inbox.
    GCAskLogin logIn(const std::string& account, const std::string& deviceId = "device");

    /// Logs in, takes the account as nickname and empties the inbox.
    void enterLobby(const std::string& account);

    /// Replaces the socket; the old one is closed.
    void reconnect();
    bool isConnected();

    const std::string& id() const { return login_.account; }
    const std::string& token() const { return login_.token; }

private:
    void poll() override;

    TestServer& server_;
    std::optional<transport::Connection> connection_;
    GCAskLogin login_;
};

}  // namespace moonharbor::test
