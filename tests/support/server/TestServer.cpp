#include "support/server/TestServer.h"

namespace moonharbor::test {

TestServer::TestServer(devserver::Options options, double start) : options_(std::move(options)), now_(start) {
    restart();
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
