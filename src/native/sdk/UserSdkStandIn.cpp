#include "native/sdk/UserSdkStandIn.h"

#include <nlohmann/json.hpp>

#include "native/Identity.h"

namespace moonharbor::TZ {

using nlohmann::json;

namespace {

constexpr const char* kChannelLabel = "standin";

std::string loginAction() {
    const json record = {
        {"channelUserId", loadIdentity("channel-id")}, {"channelId", "0"}, {"channelLabel", kChannelLabel}};
    return json{{"code", 0}, {"msg", record.dump()}}.dump();
}

const NativeCallback& callbackOf(const NativeMethod& method) {
    return std::get<NativeCallback>(method.arguments.at(0).value);
}

}  // namespace

bool UserSdkStandIn::serves(std::string_view className) {
    return className.ends_with("TZSDK") || className.ends_with("TZUser") || className.ends_with("TZPay");
}

std::string UserSdkStandIn::call(const NativeMethod& method) {
    if (method.name == "getIsInitOK") return "1";
    if (method.name == "setActionListener") listener_.setHandler(callbackOf(method));
    if (method.name == "getChannel") callbackOf(method)(kChannelLabel);
    if (method.name == "login") report(loginAction());
    if (method.name == "logout") report(R"({"code": 2})");
    if (method.name == "charge") report(R"({"code": 4})");
    if (method.name == "exitSDK") report(R"({"code": 6})");
    return {};
}

}  // namespace moonharbor::TZ
