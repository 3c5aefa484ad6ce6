#include "native/voice/RelaySocket.h"

#include <array>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

namespace moonharbor::TZ {

using asio::ip::udp;

namespace {

constexpr int kMostSkipped = 256;  // a flood of rubbish must not hold up the sound

}  // namespace

struct RelaySocket::Impl {
    void connect(const udp::endpoint& relay) {
        asio::error_code error;
        socket.connect(relay, error);
        if (!error) socket.non_blocking(true, error);
        if (error) socket.close(error);
    }

    void onResolved(const udp::resolver::results_type& found) {
        // UDP cannot tell which of a name's addresses answers, and relays listen on IPv4 unless told
        // otherwise.
        const auto v4 = std::find_if(found.begin(), found.end(),
                                     [](const auto& entry) { return entry.endpoint().address().is_v4(); });
        if (!found.empty()) connect(*(v4 != found.end() ? v4 : found.begin()));
    }

    bool isReady() {
        if (!socket.is_open()) io.poll();
        return socket.is_open();
    }

    asio::io_context io;
    udp::resolver resolver{io};
    udp::socket socket{io};
};

RelaySocket::RelaySocket(const RelayAddress& address) : impl_(std::make_unique<Impl>()) {
    asio::error_code notNumeric;
    const auto ip = asio::ip::make_address(address.host, notNumeric);
    if (!notNumeric) {
        impl_->connect({ip, static_cast<std::uint16_t>(address.port)});
        return;
    }
    impl_->resolver.async_resolve(
        address.host, std::to_string(address.port),
        [&impl = *impl_](asio::error_code, const auto& found) { impl.onResolved(found); });
}

RelaySocket::~RelaySocket() = default;

void RelaySocket::send(const wire::VoiceDatagram& datagram) {
    asio::error_code lost;
    if (impl_->isReady()) impl_->socket.send(asio::buffer(wire::encodeVoice(datagram)), 0, lost);
}

std::optional<wire::VoiceDatagram> RelaySocket::receive() {
    std::array<std::uint8_t, wire::kMaxVoiceDatagram> bytes;
    for (int skipped = 0; skipped < kMostSkipped && impl_->isReady(); ++skipped) {
        asio::error_code error;
        const std::size_t size = impl_->socket.receive(asio::buffer(bytes), 0, error);
        if (error) break;
        if (auto datagram = wire::decodeVoice(std::span(bytes).first(size))) return datagram;
    }
    return std::nullopt;
}

}  // namespace moonharbor::TZ
