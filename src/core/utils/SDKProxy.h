// Turns each operation of the user SDK into its native call, and decodes the SDK's answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace moonharbor {

enum class ActionCode {
    kLoginSuccess,
    kLoginFailed,
    kLogout,
    kPaySuccess,
    kPayFailed,
    kExit,
    kExitNo3rd,
    kInitOK
};

/// The data record of an action; what the SDK leaves out is empty.
struct ChannelUser {
    std::string channelUserId;
    std::string channelId;
    std::string channelLabel;
    std::string pAccount;  ///< `channelUserId` once a login has succeeded
};

struct SdkAction {
    ActionCode code;
    ChannelUser data;
    std::optional<std::string> customParam;
};

class SDKProxy : public Service<SDKProxy> {
public:
    using Handler = std::function<void(const SdkAction&)>;

    void registerScriptHandler(Handler handler);

    static bool isInitOK();
    static void login();
    static void logout();

    /// `price` is that of one unit, in fen.
    static void charge(const std::string& productName, int price, int count, const std::string& customParam,
                       const std::string& callbackUrl);

    // These address the Android classes on every platform.
    static void setExtRoleData(const std::string& roleData);
    static void releaseResource();
    static void exitSDK();
    std::optional<std::string> getChannelLabel();

    static std::optional<std::string> getAndroidManifestMeta(std::string_view /*name*/) {
        return std::nullopt;
    }

    /// A text that names no known action is dropped.
    void onActionCallback(const std::string& text) const;

private:
    Handler handler_;
    std::optional<std::string> channelLabel_;
};

}  // namespace moonharbor
