// Passes each member's voice on to the other members of the same room. It never decodes sound, answers only
// requests to join, and holds a bounded number of members.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "transport/DatagramSocket.h"
#include "wire/VoiceDatagram.h"

namespace moonharbor::devserver {

class VoiceRelay {
public:
    /// What a member must present to be admitted.
    struct Credentials {
        std::string appId;
        std::string appKey;
    };

    static constexpr std::size_t kMostMembers = 1024;
    static constexpr std::size_t kMostInARoom = 16;
    static constexpr double kSilenceSeconds = 5;

    /// Throws std::runtime_error when the address cannot be had.
    VoiceRelay(const std::string& address, int port, Credentials credentials);

    /// Serves what has arrived. `delay` is the seconds since the previous step.
    void step(double delay);

    int port() const { return socket_.port(); }

    /// Readable while a datagram waits for the next step.
    int descriptor() const { return socket_.descriptor(); }
    std::size_t memberCount() const { return members_.size(); }

private:
    using Peer = transport::DatagramSocket::Peer;

    struct Member {
        std::uint64_t token = 0;
        std::string room;
        double lastHeard = 0;
        std::optional<std::uint32_t> lastSequence;
    };

    void handle(const Peer& sender, wire::VoiceDatagram datagram);
    void join(const Peer& sender, std::uint64_t token, const wire::VoiceJoin& request);
    bool hasSpaceIn(const std::string& room) const;
    void forward(Member& talker, wire::VoiceFrame frame);
    void send(const Peer& receiver, const wire::VoiceDatagram& datagram);

    transport::DatagramSocket socket_;
    Credentials credentials_;
    std::map<Peer, Member> members_;
    double now_ = 0;
};

}  // namespace moonharbor::devserver
