// A UDP socket that never blocks; its owner polls it. Whatever the network does not take is simply lost.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace moonharbor::transport {

class DatagramSocket {
public:
    /// Who sent a datagram; good for comparing and for answering.
    struct Peer {
        std::string systemAddress;
        auto operator<=>(const Peer&) const = default;
    };

    struct Datagram {
        Peer sender;
        std::vector<std::uint8_t> bytes;  // cut off at 2 KiB
    };

    struct Unavailable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Hears everyone. Port 0 takes a free one. Throws Unavailable when the address cannot be had.
    static DatagramSocket listen(const std::string& address, int port);

    /// Hears one peer only. A name is looked up in the background, and until then nothing is sent.
    static DatagramSocket connect(const std::string& host, int port);

    DatagramSocket(DatagramSocket&&) noexcept;
    DatagramSocket& operator=(DatagramSocket&&) noexcept;
    ~DatagramSocket();

    int port() const;

    /// Readable while a datagram waits; negative until a looked-up name has been found.
    int descriptor() const;

    /// To the connected peer.
    void send(std::span<const std::uint8_t> bytes);
    void sendTo(const Peer& peer, std::span<const std::uint8_t> bytes);

    /// Nothing while none is waiting.
    std::optional<Datagram> receive();

private:
    struct Impl;

    DatagramSocket();

    std::unique_ptr<Impl> impl_;
};

}  // namespace moonharbor::transport
