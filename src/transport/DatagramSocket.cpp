/*
 * Wraps an asio UDP socket in calls that return at once and drop errors of sending and receiving.
 * listen() binds straight away and throws on failure, while connect() either connects to a numeric
 * address or starts a look-up. The look-up completes only inside io.poll(), which isReady() runs
 * for send(), receive() and descriptor(), so the owner has to keep calling one of these. Impl
 * lives on the heap because the look-up's handler holds a reference to it, which stays good when
 * the DatagramSocket is moved.
 */
#include "transport/DatagramSocket.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <fmt/core.h>

namespace moonharbor::transport {

using asio::ip::udp;

struct DatagramSocket::Impl {
    // Closes the socket again on an error, so that after connect() an open socket is a connected,
    // non-blocking one and isReady() can go by is_open() alone.
    void connect(const udp::endpoint& peer) {
        asio::error_code error;
        socket.connect(peer, error);
        if (!error) socket.non_blocking(true, error);
        if (error) socket.close(error);
    }

    void onResolved(const udp::resolver::results_type& found) {
        // UDP cannot tell which of a name's addresses answers, and servers usually listen on IPv4.
        const auto v4 = std::find_if(found.begin(), found.end(),
                                     [](const auto& entry) { return entry.endpoint().address().is_v4(); });
        // Takes the first address when none is IPv4. An empty result, as from a failed look-up,
        // leaves the socket closed.
        if (!found.empty()) connect(*(v4 != found.end() ? v4 : found.begin()));
    }

    bool isReady() {
        if (!socket.is_open()) io.poll();
        return socket.is_open();
    }

    // Declared first, since the resolver and the socket are built on it and must be destroyed
    // before it.
    asio::io_context io;
    udp::resolver resolver{io};
    udp::socket socket{io};
};

DatagramSocket::DatagramSocket() : impl_(std::make_unique<Impl>()) {}
DatagramSocket::DatagramSocket(DatagramSocket&&) noexcept = default;
DatagramSocket& DatagramSocket::operator=(DatagramSocket&&) noexcept = default;
DatagramSocket::~DatagramSocket() = default;

DatagramSocket DatagramSocket::listen(const std::string& address, int port) {
    DatagramSocket result;
    Impl& impl = *result.impl_;
    try {
        impl.socket =
            udp::socket(impl.io, {asio::ip::make_address(address), static_cast<std::uint16_t>(port)});
        impl.socket.non_blocking(true);
    } catch (const asio::system_error& error) {
        throw Unavailable(
            fmt::format("cannot listen on {}:{} over UDP: {}", address, port, error.code().message()));
    }
    return result;
}

DatagramSocket DatagramSocket::connect(const std::string& host, int port) {
    DatagramSocket result;
    Impl& impl = *result.impl_;
    // An error here only means that `host` is not a numeric address and has to be looked up.
    asio::error_code isAName;
    const auto address = asio::ip::make_address(host, isAName);
    if (isAName) {
        impl.resolver.async_resolve(host, std::to_string(port),
                                    [&impl](asio::error_code, const auto& found) { impl.onResolved(found); });
    } else {
        impl.connect({address, static_cast<std::uint16_t>(port)});
    }
    return result;
}

int DatagramSocket::port() const {
    return impl_->socket.local_endpoint().port();
}

int DatagramSocket::descriptor() const {
    return impl_->isReady() ? impl_->socket.native_handle() : -1;
}

void DatagramSocket::send(std::span<const std::uint8_t> bytes) {
    asio::error_code lost;
    if (impl_->isReady()) impl_->socket.send(asio::buffer(bytes.data(), bytes.size()), 0, lost);
}

void DatagramSocket::sendTo(const Peer& peer, std::span<const std::uint8_t> bytes) {
    udp::endpoint receiver;
    // The peer holds the raw system address that receive() copied out, so its length is restored
    // before its bytes.
    receiver.resize(peer.systemAddress.size());
    std::memcpy(receiver.data(), peer.systemAddress.data(), peer.systemAddress.size());
    asio::error_code lost;
    impl_->socket.send_to(asio::buffer(bytes.data(), bytes.size()), receiver, 0, lost);
}

std::optional<DatagramSocket::Datagram> DatagramSocket::receive() {
    if (!impl_->isReady()) return std::nullopt;
    std::array<std::uint8_t, 2048> bytes;
    udp::endpoint sender;
    asio::error_code error;
    const std::size_t size = impl_->socket.receive_from(asio::buffer(bytes), sender, 0, error);
    // An empty queue arrives here as an error too, would_block.
    if (error) return std::nullopt;
    return Datagram{{{reinterpret_cast<const char*>(sender.data()), sender.size()}},
                    {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)}};
}

}  // namespace moonharbor::transport
