#include "support/server/TestServer.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace moonharbor::test {
namespace {

constexpr int kLowestPort = 10'000;
constexpr int kPortTries = 50;

/// The lowest port that the system hands out by itself, to outgoing connections too.
int lowestSystemPort() {
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int low = 0;
    return range >> low && low > kLowestPort + 1'000 ? low : 32'768;
}

}  // namespace

TestServer::TestServer(devserver::Options options, double start) : options_(std::move(options)), now_(start) {
    if (options_.httpPort != 0 || options_.gamePort != 0) {
        restart();
        return;
    }

    // A port that the system chose could go to another program's outgoing connection while the server is
    // stopped, and restart() would find it taken; the system never hands these out by itself.
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> port(kLowestPort, lowestSystemPort() - 1);
    for (int tries = 1;; ++tries) {
        options_.httpPort = port(random);
        options_.gamePort = port(random);
        try {
            restart();
            return;
        } catch (const std::runtime_error&) {
            if (tries == kPortTries) throw;
        }
    }
}

void TestServer::step(double delay) {
    now_ += delay;
    if (server_) server_->poll(now_);
}

void TestServer::restart() {
    server_.emplace(options_, now_);
    options_.httpPort = server_->httpPort();
    options_.gamePort = server_->gamePort();
}

}  // namespace moonharbor::test
