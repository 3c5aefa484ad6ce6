// The way to the phone's own classes. None of them exists on a desktop: the user SDK has a stand-in, and
// the push and statistics services are stood in for by a line in the log.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Service.h"
#include "native/sdk/NativeCall.h"
#include "native/sdk/UserSdkStandIn.h"

namespace moonharbor::TZ {

class NativeBridge : public Service<NativeBridge> {
public:
    /// Gives the method's text result, empty when it has none.
    std::string call(const NativeCall& call);

    /// Sees every call before it is made.
    std::function<void(const NativeCall&)> onCall;

    UserSdkStandIn& userSdk() { return userSdk_; }

private:
    UserSdkStandIn userSdk_;
};

/// A native service under its name on each phone.
struct NativeClass {
    std::string_view android;
    std::string_view ios;

    /// Calls the method of the device's platform. A desktop, or a phone without one, calls nothing.
    void call(std::optional<NativeMethod> onAndroid, std::optional<NativeMethod> onIos) const;
    void callEither(const NativeMethod& method) const { call(method, method); }
};

}  // namespace moonharbor::TZ
