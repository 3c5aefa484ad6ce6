// Packets over a socket: what the client, the dev server and the tests' peer each hold of the other.
#pragma once

#include <optional>
#include <utility>

#include "transport/Socket.h"
#include "wire/FrameSplitter.h"

namespace moonharbor::transport {

class Connection {
public:
    explicit Connection(Socket socket) : socket_(std::move(socket)) {}

    void send(const wire::Packet& packet);

    /// The next packet that has arrived whole. Also sends on what is queued, so call it regularly. Reads
    /// from the socket only when no whole packet is left, so what waits stays with the system, which holds
    /// the peer back once it is full.
    std::optional<wire::Packet> receive();

    /// A bad frame counts as a failure. Changes only when receive() answers nothing.
    Socket::State state() const { return splitter_.isBroken() ? Socket::State::Failed : socket_.state(); }
    bool isOpen() const { return state() == Socket::State::Open; }

    Socket& socket() { return socket_; }

private:
    Socket socket_;
    wire::FrameSplitter splitter_;
};

}  // namespace moonharbor::transport
