// The real dev server inside the test's process, on free loopback ports and a stepped clock. It does
// nothing, HTTP included, except inside step(), so call that once for every frame of the client.
#pragma once

#include <optional>

#include "devserver/DevServer.h"

namespace moonharbor::test {

class TestServer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    /// `start` is Unix time. Without a data directory the accounts do not survive restart().
    explicit TestServer(devserver::Options options = {}, double start = 1'717'246'800);

    int httpPort() const { return options_.httpPort; }
    int gamePort() const { return options_.gamePort; }

    /// Moves the clock on and polls once. Harmless while the server is stopped.
    void step(double delay = 0);

    /// Closes every connection and forgets every room; restart() takes the same ports again.
    void stop() { server_.reset(); }
    void restart();

    /// For roomOf(), accounts() and cutOff(); the first two need their classes' headers.
    devserver::DevServer* operator->() { return &server_.value(); }

private:
    devserver::Options options_;
    double now_;
    std::optional<devserver::DevServer> server_;
};

}  // namespace moonharbor::test
