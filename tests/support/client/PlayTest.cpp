/*
 * Puts a dev server in place, points the client's descriptor host at it and steps it in every
 * frame.
 */
#include "support/client/PlayTest.h"

#include <fmt/core.h>

namespace moonharbor::test {

void PlayTest::serve(devserver::Options options) {
    server_.emplace(std::move(options), wallTime());
    clientSetup.settings.setDescriptorHost(fmt::format("{}:{}", TestServer::kHost, server_->httpPort()));
    everyFrame = [this](double delay) { server_->step(delay); };
}

}  // namespace moonharbor::test
