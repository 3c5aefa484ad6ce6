// The network between the client and the dev server: it passes packets on, and fails or lies when told to.
// As an inbox it holds every packet that it has passed, in either direction.
#pragma once

#include <optional>

#include "support/net/Inbox.h"
#include "transport/Connection.h"

namespace moonharbor::test {

class Line : public Inbox {
public:
    explicit Line(int serverPort);

    int port() const { return port_; }

    /// Passes on what has arrived; call it before and after the server's turn.
    void carry();

    /// Nothing gets through while this is set, and nothing is lost.
    bool stalled = false;

    /// End the connection at both ends: in good order, or as a failure.
    void close() { ends_.reset(); }
    void reset();

    /// Refuses new connections until listen(), as the port of a stopped server does.
    void refuse() { listener_.reset(); }
    void listen();

    /// Sends the client a packet that the server never sent. False when no client is connected.
    bool inject(const wire::Packet& packet);

private:
    struct Ends {
        transport::Connection client;
        transport::Connection server;
    };

    void accept();
    void pass(transport::Connection& from, transport::Connection& to);

    int serverPort_;
    int port_ = 0;
    std::optional<transport::Listener> listener_;
    std::optional<Ends> ends_;
};

}  // namespace moonharbor::test
