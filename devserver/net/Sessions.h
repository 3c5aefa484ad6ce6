// The game port: its connections, and which player is logged in on each.
#pragma once

#include <functional>
#include <list>
#include <vector>

#include "devserver/Outbox.h"
#include "transport/Connection.h"

namespace moonharbor::devserver {

struct Session {
    /// What the first step of a login granted, until the second step uses it.
    struct Grant {
        std::string authKey;
        std::string weixinAccount;  // empty for a quick login
        int sex = 0;
    };

    transport::Connection connection;
    PlayerId player;  // empty while nobody is logged in
    std::vector<Grant> grants;
    bool closing = false;

    void send(const wire::Message auto& message) { connection.send(wire::toPacket(message)); }
};

class Sessions : public Outbox {
public:
    struct Handlers {
        std::function<void(Session&, const wire::Packet&)> onPacket;
        std::function<void(const PlayerId&)> onDrop;
    };

    Sessions(const std::string& address, int port) : listener_(address, port) {}

    int port() const { return listener_.port(); }
    void poll(const Handlers& handlers);

    /// Null when the player is not logged in.
    Session* find(const PlayerId& player);

    void deliver(const PlayerId& player, const wire::Packet& packet) override;

private:
    transport::Listener listener_;
    std::list<Session> sessions_;
};

}  // namespace moonharbor::devserver
