/*
 * Stands between the game and the store channel's SDK: requests go out through SDKProxy, and the
 * answers come back to one listener, which turns them into login, logout and init events or ends
 * the program. `init` has to run first, since it registers that listener and stores the callback
 * that the role reports read. Much depends on the platform, with Android going through the SDK and
 * Windows asking the player directly.
 */
#include "core/utils/UserSDK.h"

#include <nlohmann/json.hpp>

#include "core/utils/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "native/Device.h"
#include "platform/Config.h"
#include "ui/TipsUI.h"

namespace moonharbor {

namespace {

void endProgram() {
    engine::Director::getInstance().end();
}

// The SDK lets go of its resources before the director ends the run. The exit on Windows skips
// this and uses endProgram alone.
void releaseAndEnd() {
    SDKProxy::releaseResource();
    endProgram();
}

// The confirm event arrives for other answers too, so the type is checked, and anything but yes
// leaves the game running. `leave` is a plain function pointer, so the listener holds nothing that
// could go out of date while the box is open.
void askToLeave(void (*leave)()) {
    TipsUI::showTopTips("确定退出游戏?")
        .addEventListener(Event::Confirm, [leave](const ConfirmRecord& answer) {
            if (answer.etype == Event::Confirm_yes) leave();
        });
}

}  // namespace

void UserSDK::init(std::function<Role()> currentRole) {
    currentRole_ = std::move(currentRole);
    proxy_.registerScriptHandler(weakly(this, &UserSDK::onActionListener));
    // Android announces this without waiting for the SDK. A kInitOK that arrives later dispatches
    // the event again, so a listener must bear hearing it twice.
    if (Device::getInstance().isAndroid()) dispatchEvent(Event_InitOK);
}

void UserSDK::exit() {
    switch (Device::getInstance().getPlatform()) {
        // This only asks. The program ends later, when the SDK answers with kExit, or with
        // kExitNo3rd and the player's yes, in onActionListener.
        case DevicePlatform::Android: return SDKProxy::exitSDK();
        case DevicePlatform::Windows: return askToLeave(endProgram);
        case DevicePlatform::Ios: return;
    }
}

void UserSDK::charge(const std::string& productName, int price, int count, const PayInfo& payInfo) {
    trace("charge: {} x {}", payInfo.productId, count);
    // The custom parameter carries what identifies the purchase: server, role, product and count.
    // The price is not multiplied here: three units at 600 fen go out as 600 and 3.
    const Config& config = Config::getInstance();
    const std::string customParam = Json::write({{"serverCode", std::to_string(config.SId)},
                                                 {"uid", payInfo.roleId},
                                                 {"item1", payInfo.productId},
                                                 {"num1", count}});
    SDKProxy::charge(productName, price, count, customParam,
                     fmt::format("http://{}/pay.php", config.settings.payHost));
}

void UserSDK::reportRole(std::string_view id) const {
    if (!Device::getInstance().isAndroid()) return;
    const Config& config = Config::getInstance();
    // Asked for at each report, so name and balance are those of the moment. Before `init` the
    // callback is empty, and calling it would throw std::bad_function_call.
    const Role role = currentRole_();

    // This game has no levels, VIP ranks or guilds.
    SDKProxy::setExtRoleData(Json::write({{"_id", id},
                                          {"roleId", role.roleId},
                                          {"roleName", role.roleName},
                                          {"roleLevel", 1},
                                          {"zoneId", config.SId},
                                          {"zoneName", config.SvrId},
                                          {"balance", role.balance},
                                          {"vip", 0},
                                          {"partyName", ""}}));
}

std::optional<std::string> UserSDK::getMetaData(std::string_view key) {
    return Device::getInstance().isAndroid() ? SDKProxy::getAndroidManifestMeta(key) : std::nullopt;
}

std::optional<std::string> UserSDK::getChannel() {
    return Device::getInstance().isAndroid() ? proxy_.getChannelLabel() : Config::getInstance().PlatformName;
}

void UserSDK::onActionListener(const SdkAction& action) {
    switch (action.code) {
        case ActionCode::kLoginSuccess: {
            // A copy, as the action is const and the account has to be filled in from the
            // channel's user id. A success without that id is passed on as RET_LOGIN_FAIL, so
            // listeners never get RET_OK with an empty account.
            ChannelUser user = action.data;
            user.pAccount = user.channelUserId;
            return dispatchEvent(Event_Login, {user.pAccount.empty() ? RET_LOGIN_FAIL : RET_OK, user});
        }
        case ActionCode::kLoginFailed: return dispatchEvent(Event_Login, {RET_LOGIN_FAIL, action.data});
        case ActionCode::kLogout: return dispatchEvent(Event_Logout, {RET_OK, action.data});
        case ActionCode::kExit: return releaseAndEnd();
        case ActionCode::kExitNo3rd: return askToLeave(releaseAndEnd);
        case ActionCode::kInitOK: return dispatchEvent(Event_InitOK);
        case ActionCode::kPaySuccess:
        case ActionCode::kPayFailed: return;
    }
}

}  // namespace moonharbor
