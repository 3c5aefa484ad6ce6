// The store channel's account, its payments and role reports, and the way out of the program.
// The live client uses `init`, `exit`, and `login` and `logout` from the login screen; `charge`, the three
// role reports, `getChannel` and `getMetaData`, with the payment results, complete the bridge for a store
// channel's build, whose shop would charge through the channel and whose session would report the player's
// role on entering the server, on creating it and on a level change. `getMetaData` answers nothing on every
// platform.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/EventDispatcher.h"
#include "core/utils/SDKProxy.h"

namespace moonharbor {

struct SdkResult {
    std::string_view ret;
    ChannelUser data;
};

class UserSDK : public EventDispatcher, public Service<UserSDK> {
public:
    static constexpr Channel<SdkResult> Event_Login{"login"};
    static constexpr Channel<SdkResult> Event_Logout{"logout"};
    static constexpr Channel<> Event_Init{"init"};
    static constexpr Channel<> Event_InitOK{"initOK"};

    static constexpr std::string_view RET_OK = "0";
    static constexpr std::string_view RET_LOGIN_FAIL = "1";
    static constexpr std::string_view RET_PAY_OK = "0";
    static constexpr std::string_view RET_PAY_CANCEL = "1";
    static constexpr std::string_view RET_PAY_ERROR = "2";

    /// What the role reports say of the player.
    struct Role {
        std::string roleId;
        std::string roleName;
        int balance = 0;
    };

    struct PayInfo {
        std::string roleId;
        std::string productId;
    };

    void init(std::function<Role()> currentRole);

    static bool isInitOK() { return SDKProxy::isInitOK(); }
    static void login() { SDKProxy::login(); }
    static void logout() { SDKProxy::logout(); }

    /// Ends the program once the SDK, or the player, has agreed. Nothing on iOS.
    static void exit();

    /// `price` is that of one unit, in fen. No result comes back: the game server confirms purchases.
    static void charge(const std::string& productName, int price, int count, const PayInfo& payInfo);

    // Android only.
    void enterGamerServer() const { reportRole("enterServer"); }
    void createRole() const { reportRole("createRole"); }
    void levelChange() const { reportRole("levelUp"); }

    static std::optional<std::string> getMetaData(std::string_view key);
    std::optional<std::string> getChannel();

    void onActionListener(const SdkAction& action);

private:
    void reportRole(std::string_view id) const;

    SDKProxy proxy_;
    std::function<Role()> currentRole_;
};

}  // namespace moonharbor
