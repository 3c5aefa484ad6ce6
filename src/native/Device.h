// What the client knows of the device it runs on, and the little it asks of its system.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace moonharbor {

enum class DevicePlatform { Android, Ios, Windows };

/// "android", "ios" or "windows".
std::string_view toName(DevicePlatform platform);
std::optional<DevicePlatform> parseDevicePlatform(std::string_view name);

class Device : public Service<Device> {
public:
    /// The host's desktop services; either may be left empty.
    struct System {
        std::function<void(const std::string&)> openURL;
        std::function<void(const std::string&)> copyToClipboard;
    };

    explicit Device(DevicePlatform platform, System system = {});

    DevicePlatform getPlatform() const { return platform_; }
    std::string_view getPlatformName() const { return toName(platform_); }
    bool isAndroid() const { return platform_ == DevicePlatform::Android; }
    bool isIos() const { return platform_ == DevicePlatform::Ios; }
    bool isPhone() const { return isAndroid() || isIos(); }

    /// Random, and the same for as long as the writable directory lasts.
    const std::string& getDeviceId() const { return deviceId_; }

    /// The native layer's version; resources are made for one of these.
    static std::string_view getCoreVersion() { return "1.0"; }

    /// Its third part is the version of the resources that shipped with the program.
    static std::string_view getBundleVersion() { return "1.0.0"; }

    static std::string getFullVersion();

    /// Whether text is typed in a system field away from the edit box, which then draws none itself.
    static bool isSpecialInput() { return false; }

    void openURL(const std::string& url) const;
    void copyToClipboard(const std::string& text) const;

private:
    DevicePlatform platform_;
    System system_;
    std::string deviceId_;
};

}  // namespace moonharbor
