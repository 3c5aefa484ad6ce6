/*
 * Sends login, payment and other requests to the native SDK, whose answers arrive later as JSON
 * texts through one listener. `registerScriptHandler` installs that listener, so it has to run
 * before a request whose outcome matters. Each text then passes through `onActionCallback`, which
 * decodes the code and the user record and hands them to the one stored handler.
 */
#include "core/utils/SDKProxy.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "core/utils/Json.h"
#include "engine/base/Log.h"
#include "native/Device.h"
#include "native/sdk/NativeBridge.h"

namespace moonharbor {

using nlohmann::json;

namespace {

constexpr TZ::NativeClass kCore{"com.tirvok.lib.sdk.TZSDK", "TZSDK"};
constexpr TZ::NativeClass kUser{"com.tirvok.lib.sdk.TZUser", "TZUser"};
constexpr TZ::NativeClass kPay{"com.tirvok.lib.sdk.TZPay", "TZPay"};

/// In the order of ActionCode.
constexpr std::array<std::string_view, 8> kActionNames = {"kLoginSuccess", "kLoginFailed", "kLogout",
                                                          "kPaySuccess",   "kPayFailed",   "kExit",
                                                          "kExitNo3rd",    "kInitOK"};

// Calls the class it is given whatever the platform, so choosing between the Android and the iOS
// name is left to the caller.
std::string callClass(std::string_view className, TZ::NativeMethod method) {
    return TZ::NativeBridge::getInstance().call({std::string(className), std::move(method)});
}

std::optional<ActionCode> readCode(const json& code) {
    const auto named = std::ranges::find(kActionNames, Json::text(code).value_or(""));
    // The code may come as a number or as a name, and a number wins: 2, "2" and "kLogout" all give
    // 2. An unknown name leaves `named` at the end, which makes 8, and the range check below
    // rejects it.
    const auto number = Json::integer(code).value_or(static_cast<int>(named - kActionNames.begin()));
    if (number < 0 || number >= std::ssize(kActionNames)) return std::nullopt;
    return static_cast<ActionCode>(number);
}

ChannelUser readUser(const json& record) {
    const auto read = [&](std::string_view key) {
        const json& value = Json::field(record, key);
        // Ids may arrive as numbers, which are kept as their digits: 42 becomes "42".
        return value.is_number() ? value.dump() : Json::text(value).value_or("");
    };
    // `pAccount` is not read from the record and stays empty here.
    return {read("channelUserId"), read("channelId"), read("channelLabel")};
}

}  // namespace

void SDKProxy::registerScriptHandler(Handler handler) {
    // Stored before the listener is set, so an action that arrives at once already finds its
    // handler. A later registration replaces the earlier handler.
    handler_ = std::move(handler);
    const TZ::NativeCallback callback = [](const std::string& text) { getInstance().onActionCallback(text); };
    kCore.callEither({"setActionListener", {{"listener", callback}}});
}

bool SDKProxy::isInitOK() {
    const Device& device = Device::getInstance();
    // Android counts as ready without being asked, iOS only when it answers "1", and a desktop
    // never does, as neither condition holds there.
    return device.isAndroid() || (device.isIos() && callClass(kCore.ios, {"getIsInitOK"}) == "1");
}

void SDKProxy::login() {
    kUser.callEither({"login"});
}

void SDKProxy::logout() {
    kUser.callEither({"logout"});
}

void SDKProxy::charge(const std::string& productName, int price, int count, const std::string& customParam,
                      const std::string& callbackUrl) {
    kPay.callEither({"charge",
                     {{"unitName", productName},
                      {"unitPrice", price},
                      {"defaultNum", count},
                      {"callBackInfo", customParam},
                      {"callbackUrl", callbackUrl}}});
}

void SDKProxy::setExtRoleData(const std::string& roleData) {
    callClass(kUser.android, {"setExtRoleData", {{.value = roleData}}});
}

void SDKProxy::releaseResource() {
    callClass(kCore.android, {"releaseResource"});
}

void SDKProxy::exitSDK() {
    callClass(kUser.android, {"exitSDK"});
}

std::optional<std::string> SDKProxy::getChannelLabel() {
    // The label comes through a callback, not as the result of the call. What is returned is the
    // last label stored so far: nothing before the first callback, and a label that arrives late
    // shows up at the next call.
    const TZ::NativeCallback keep = [](const std::string& label) { getInstance().channelLabel_ = label; };
    callClass(kCore.android, {"getChannel", {{.value = keep}}});
    return channelLabel_;
}

void SDKProxy::onActionCallback(const std::string& text) const {
    const json action = Json::parse(text);
    const auto code = readCode(Json::field(action, "code"));

    // Only the code is logged: a login's record is enough to take over the account.
    trace("user SDK action: {}", code ? kActionNames[static_cast<std::size_t>(*code)] : "unknown");
    // Checked after the trace, so actions that are dropped still leave a line in the log.
    if (!code || !handler_) return;

    // `msg` holds a JSON text inside the JSON, so it has to be parsed a second time. If it is no
    // valid JSON, the handler is still called, with empty user fields.
    const json data = Json::parse(Json::text(Json::field(action, "msg")).value_or(""));
    handler_({*code, readUser(data), Json::text(Json::field(action, "customParam"))});
}

}  // namespace moonharbor
