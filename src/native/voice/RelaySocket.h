// A UDP socket that talks to one relay and hears nobody else. No call blocks: until the relay's name has
// resolved, and whenever the network fails, datagrams are simply lost.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "wire/VoiceDatagram.h"

namespace moonharbor::TZ {

struct RelayAddress {
    std::string host;
    int port = 0;
};

class RelaySocket {
public:
    explicit RelaySocket(const RelayAddress& address);
    ~RelaySocket();

    void send(const wire::VoiceDatagram& datagram);

    /// The next well-formed datagram that is waiting.
    std::optional<wire::VoiceDatagram> receive();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace moonharbor::TZ
