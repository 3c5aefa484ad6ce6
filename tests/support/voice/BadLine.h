// Stands between one engine and the relay, counts the traffic, and mistreats what goes to the engine.
#pragma once

#include <map>
#include <random>

#include "transport/DatagramSocket.h"

namespace moonharbor::test {

class BadLine {
public:
    struct Faults {
        double loss = 0;   // share of the datagrams
        int jitterMs = 0;  // each is held back for up to this long
        int copies = 1;
    };

    explicit BadLine(int relayPort);

    /// What the engine takes for the relay's port.
    int port() const { return engineSide_.port(); }

    /// One millisecond.
    void tick();

    /// Delivers a datagram that the relay never sent.
    void inject(std::span<const std::uint8_t> bytes) { engineSide_.sendTo(engine_, bytes); }

    Faults faults;
    std::vector<std::vector<std::uint8_t>> sentByEngine;

private:
    transport::DatagramSocket engineSide_;
    transport::DatagramSocket relaySide_;
    transport::DatagramSocket::Peer engine_;
    std::multimap<int, std::vector<std::uint8_t>> heldUntil_;
    std::mt19937 dice_;
    int now_ = 0;
};

}  // namespace moonharbor::test
