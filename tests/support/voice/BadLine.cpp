/*
 * Passes datagrams between an engine and the relay, one tick at a time. The engine's are recorded
 * and go on untouched; the relay's may be dropped, copied or held back.
 */
#include "support/voice/BadLine.h"

namespace moonharbor::test {

using transport::DatagramSocket;

BadLine::BadLine(int relayPort)
    : engineSide_(DatagramSocket::listen("127.0.0.1", 0)),
      relaySide_(DatagramSocket::connect("127.0.0.1", relayPort)) {}

void BadLine::tick() {
    ++now_;
    while (const auto datagram = engineSide_.receive()) {
        // The latest sender is where inject() delivers.
        engine_ = datagram->sender;
        relaySide_.send(datagram->bytes);
        sentByEngine.push_back(datagram->bytes);
    }
    while (const auto datagram = relaySide_.receive()) {
        if (std::bernoulli_distribution(faults.loss)(dice_)) continue;
        for (int copy = 0; copy < faults.copies; ++copy) {
            // Each copy draws its own delay, so datagrams can overtake each other.
            heldUntil_.emplace(now_ + std::uniform_int_distribution(0, faults.jitterMs)(dice_),
                               datagram->bytes);
        }
    }
    while (!heldUntil_.empty() && heldUntil_.begin()->first <= now_) {
        inject(heldUntil_.extract(heldUntil_.begin()).mapped());
    }
}

}  // namespace moonharbor::test
