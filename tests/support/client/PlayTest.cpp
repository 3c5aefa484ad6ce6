#include "support/client/PlayTest.h"

#include <fmt/core.h>

#include "core/net/Network.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "modules/master/Protocol.h"

namespace moonharbor::test {

void PlayTest::serve(devserver::Options options) {
    server_.emplace(std::move(options), wallTime());
    clientSetup.settings.setDescriptorHost(fmt::format("{}:{}", TestServer::kHost, server_->httpPort()));
    everyFrame = [this](double delay) { server_->step(delay); };
}

void PlayTest::logInAs(const std::string& name, int sex) {
    startToLogin();
    if (!Master::getInstance().connection().isConnected()) tapLogin();
    waitForScene("main");
    if (Master::getInstance().getName().empty()) Network::sendMsg(CGInitInfo{.name = name, .sex = sex});
    waitUntil([] { return scene().getUI().name == "Main"; });
}

}  // namespace moonharbor::test
