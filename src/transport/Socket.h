// One end of a TCP connection that never blocks once it is open. Its owner polls it.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace moonharbor::transport {

class Socket {
public:
    enum class State { Open, ClosedByPeer, Failed };

    /// Nothing when the connection is refused or the time runs out, the name look-up included.
    static std::optional<Socket> connect(const std::string& host, int port,
                                         std::chrono::milliseconds timeout);

    Socket(Socket&&) noexcept;
    Socket& operator=(Socket&&) noexcept;
    ~Socket();

    /// Queues what the system does not take at once. A peer that lets megabytes pile up fails the socket.
    void write(std::string_view bytes);

    /// Sets how many bytes may pile up before that, four megabytes unless changed.
    void setQueueLimit(std::size_t bytes);

    /// Sends more of the queue; true when none is left.
    bool flush();

    /// The next bytes that have arrived; empty when there are none for now, or the socket has ended.
    std::string read();

    /// Leaves Open only in read(), so everything that the peer sent before the end is read first.
    State state() const;

    /// Nothing is queued to send and no failure waits for read() to tell: until the descriptor has
    /// something to read, polling the socket finds nothing new.
    bool isIdle() const;
    int descriptor() const;

    /// Bounds what the system keeps for this end, unread, before the peer has to wait.
    void limitReceiving(std::size_t bytes);

    /// Ends the connection at once, in a way that the peer sees as a failure.
    void reset();

    /// The address at which the peer reached this end.
    std::string localAddress() const;

private:
    friend class Listener;
    struct Impl;

    explicit Socket(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

/// Where sockets come from on a server.
class Listener {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be had.
    Listener(const std::string& address, int port);
    ~Listener();

    int port() const;

    /// Nothing while nobody is waiting.
    std::optional<Socket> accept();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace moonharbor::transport
