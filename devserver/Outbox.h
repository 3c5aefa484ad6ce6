// Where messages for players go, and how the messages from them find their handlers.
#pragma once

#include <string>

#include "wire/Message.h"

namespace moonharbor::devserver {

using PlayerId = std::string;

class Outbox {
public:
    virtual ~Outbox() = default;

    /// Lost when the player is not connected.
    virtual void deliver(const PlayerId& player, const wire::Packet& packet) = 0;

    void send(const PlayerId& player, const wire::Message auto& message) {
        deliver(player, wire::toPacket(message));
    }
};

/// Calls `handler.on<Name>(context..., message)` when the packet is a well-formed one of `Messages`.
template <class... Messages>
void dispatch(const wire::Packet& packet, auto& handler, auto&... context) {
    const auto deliver = [&](const auto& message) {
        if (message) message->deliverTo(handler, context...);
    };
    ((packet.number == wire::kNumberOf<Messages> ? deliver(wire::fromPacket<Messages>(packet)) : void()),
     ...);
}

}  // namespace moonharbor::devserver
