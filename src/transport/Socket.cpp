/*
 * Runs TCP over a non-blocking asio socket: only connecting uses an asynchronous call, while
 * write(), flush() and read() take what the system allows at the moment. Outgoing bytes wait in
 * `queued`, which moves on only in write() and flush(), so the owner has to keep calling flush().
 * A failed write is noted in `writeFailed` and becomes the state once read() finds nothing more to
 * read. Accepted sockets share the Listener's io_context, which their shared pointer keeps alive
 * after the Listener is gone.
 */
#include "transport/Socket.h"

#include <array>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/core.h>

namespace moonharbor::transport {
namespace {

using asio::ip::tcp;
using Deadline = std::chrono::steady_clock::time_point;

constexpr std::size_t kReadSize = std::size_t{16} * 1024;
constexpr std::size_t kMaxQueued = std::size_t{4} * 1024 * 1024;

// Answers an empty list when the name is not found or the deadline passes. A numeric address needs
// neither the resolver nor a thread.
std::vector<tcp::endpoint> resolve(const std::string& host, std::uint16_t port, Deadline deadline) {
    asio::error_code notNumeric;
    const asio::ip::address address = asio::ip::make_address(host, notNumeric);
    if (!notNumeric) return {{address, port}};

    // The system's resolver cannot be interrupted, so it gets a thread that may be left behind.
    std::packaged_task lookUp([host, port] {
        // Works only on its own copies of `host` and `port` and a context of its own, since it may
        // outlast the caller.
        asio::io_context context;
        asio::error_code ignored;
        const auto found = tcp::resolver(context).resolve(host, std::to_string(port), ignored);
        return std::vector<tcp::endpoint>(found.begin(), found.end());
    });
    auto endpoints = lookUp.get_future();
    // The future of a packaged_task does not wait in its destructor, as one from std::async would,
    // so leaving at the deadline really leaves.
    std::thread(std::move(lookUp)).detach();
    if (endpoints.wait_until(deadline) != std::future_status::ready) return {};
    return endpoints.get();
}

}  // namespace

struct Socket::Impl {
    // Declared before the socket, which is built on it and must be destroyed first.
    std::shared_ptr<asio::io_context> context;
    tcp::socket socket{*context};
    std::string queued;
    std::size_t queueLimit = kMaxQueued;
    bool writeFailed = false;
    State state = State::Open;
};

// Dialled and accepted sockets both pass through here, so both become non-blocking. Without
// no_delay, small writes could be held back to be joined with later ones.
Socket::Socket(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    asio::error_code ignored;
    impl_->socket.non_blocking(true, ignored);
    impl_->socket.set_option(tcp::no_delay(true), ignored);
}

Socket::Socket(Socket&&) noexcept = default;
Socket& Socket::operator=(Socket&&) noexcept = default;
Socket::~Socket() = default;

std::optional<Socket> Socket::connect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    // Checks the range before the cast below, which would turn port 65536 into 0.
    if (host.empty() || !std::in_range<std::uint16_t>(port)) return {};
    const Deadline deadline = std::chrono::steady_clock::now() + timeout;
    const auto endpoints = resolve(host, static_cast<std::uint16_t>(port), deadline);

    bool connected = false;
    std::unique_ptr<Impl> impl(new Impl{std::make_shared<asio::io_context>()});
    asio::async_connect(
        impl->socket, endpoints,
        [&connected](const asio::error_code& error, const tcp::endpoint&) { connected = !error; });
    // Returns once the handler has run, as no other work is left, or at the deadline. A handler
    // still pending then is destroyed with the context, uncalled, so it cannot touch `connected`
    // later. An empty list of endpoints ends in an error and leaves `connected` false.
    impl->context->run_until(deadline);
    if (!connected) return {};
    return Socket(std::move(impl));
}

void Socket::write(std::string_view bytes) {
    // The new bytes count before any of them is sent: with 4,194,000 queued under the default
    // limit of 4,194,304, a write of 304 is taken and one of 305 fails the socket for good.
    impl_->writeFailed |= impl_->queued.size() + bytes.size() > impl_->queueLimit;
    if (impl_->writeFailed) return;
    impl_->queued += bytes;
    flush();
}

void Socket::setQueueLimit(std::size_t bytes) {
    impl_->queueLimit = bytes;
}

bool Socket::flush() {
    asio::error_code error;
    while (!impl_->queued.empty() && !error) {
        // The system may take only part of the queue. When it takes nothing, zero bytes are erased
        // and the error ends the loop.
        impl_->queued.erase(0, impl_->socket.write_some(asio::buffer(impl_->queued), error));
    }
    // would_block only means that the system's buffer is full; the rest stays queued for a later
    // call.
    impl_->writeFailed |= error && error != asio::error::would_block;
    // After a failure the queue is emptied and the answer is true, which is why isIdle() looks at
    // `writeFailed` as well.
    if (impl_->writeFailed) impl_->queued.clear();
    return impl_->queued.empty();
}

std::string Socket::read() {
    if (impl_->state != State::Open) return {};

    std::array<char, kReadSize> bytes;
    asio::error_code error;
    const std::size_t size = impl_->socket.read_some(asio::buffer(bytes), error);
    if (!error) return {bytes.data(), size};

    // Reached only when no bytes could be read, so a failed write never hides what the peer sent
    // before. It outranks an orderly end by the peer.
    if (impl_->writeFailed) {
        impl_->state = State::Failed;
    } else if (error != asio::error::would_block) {
        impl_->state = error == asio::error::eof ? State::ClosedByPeer : State::Failed;
    }
    return {};
}

Socket::State Socket::state() const {
    return impl_->state;
}

bool Socket::isIdle() const {
    return impl_->queued.empty() && !impl_->writeFailed;
}

int Socket::descriptor() const {
    return impl_->socket.is_open() ? static_cast<int>(impl_->socket.native_handle()) : -1;
}

void Socket::limitReceiving(std::size_t bytes) {
    asio::error_code ignored;
    impl_->socket.set_option(asio::socket_base::receive_buffer_size(static_cast<int>(bytes)), ignored);
}

void Socket::reset() {
    asio::error_code ignored;
    // With a linger time of zero, close() discards what is unsent and resets the connection
    // instead of ending it in order.
    impl_->socket.set_option(asio::socket_base::linger(true, 0), ignored);
    impl_->socket.close(ignored);
}

std::string Socket::localAddress() const {
    asio::error_code ignored;
    return impl_->socket.local_endpoint(ignored).address().to_string();
}

struct Listener::Impl {
    std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
    tcp::acceptor acceptor{*context};
};

Listener::Listener(const std::string& address, int port) : impl_(std::make_unique<Impl>()) {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
        impl_->acceptor = tcp::acceptor(*impl_->context, endpoint);
        impl_->acceptor.non_blocking(true);
    } catch (const asio::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
    }
}

Listener::~Listener() = default;

int Listener::port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::optional<Socket> Listener::accept() {
    std::unique_ptr<Socket::Impl> accepted(new Socket::Impl{impl_->context});
    asio::error_code error;
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn): a false path in asio's own code
    impl_->acceptor.accept(accepted->socket, error);
    if (error) return {};
    return Socket(std::move(accepted));
}

}  // namespace moonharbor::transport
