#include "native/sdk/NativeBridge.h"

#include "engine/base/Log.h"
#include "native/Device.h"

namespace moonharbor::TZ {

std::string NativeBridge::call(const NativeCall& call) {
    trace("native: {} {}", call.className, call.method.name);
    if (onCall) onCall(call);
    return UserSdkStandIn::serves(call.className) ? userSdk_.call(call.method) : "";
}

void NativeClass::call(std::optional<NativeMethod> onAndroid, std::optional<NativeMethod> onIos) const {
    const Device& device = Device::getInstance();
    if (device.isAndroid() && onAndroid) {
        NativeBridge::getInstance().call({std::string(android), std::move(*onAndroid)});
    } else if (device.isIos() && onIos) {
        NativeBridge::getInstance().call({std::string(ios), std::move(*onIos)});
    }
}

}  // namespace moonharbor::TZ
