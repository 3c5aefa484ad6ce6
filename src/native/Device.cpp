#include "native/Device.h"

#include "engine/base/Log.h"
#include "native/Identity.h"

namespace moonharbor {

std::string_view toName(DevicePlatform platform) {
    switch (platform) {
        case DevicePlatform::Android: return "android";
        case DevicePlatform::Ios: return "ios";
        case DevicePlatform::Windows: break;
    }
    return "windows";
}

std::optional<DevicePlatform> parseDevicePlatform(std::string_view name) {
    for (const auto platform : {DevicePlatform::Android, DevicePlatform::Ios, DevicePlatform::Windows}) {
        if (toName(platform) == name) return platform;
    }
    return std::nullopt;
}

Device::Device(DevicePlatform platform, System system)
    : platform_(platform), system_(std::move(system)), deviceId_(loadIdentity("device-id")) {}

std::string Device::getFullVersion() {
    return fmt::format("{}-{}", getBundleVersion(), getCoreVersion());
}

void Device::openURL(const std::string& url) const {
    trace("openURL: {}", url);
    if (system_.openURL) system_.openURL(url);
}

void Device::copyToClipboard(const std::string& text) const {
    if (system_.copyToClipboard) system_.copyToClipboard(text);
}

}  // namespace moonharbor
