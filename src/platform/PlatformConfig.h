// The table of build variants. A row names the settings it uses instead of holding addresses and keys.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "native/Device.h"
#include "platform/Settings.h"

namespace moonharbor {

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): kept in its table's column order
struct BuildVariant {
    using Setting = std::string Settings::*;

    /// The game server is asked of the descriptor service...
    struct Descriptor {
        Setting host;
        int clientType;  ///< 1 release, 2 pre-release, 3 test
        std::string_view clientVersion;
        int resVersion;
    };

    /// ...or read from a file in the form of a descriptor answer.
    struct StaticList {
        std::string_view file;
    };

    std::string_view name;
    std::string_view cname;
    bool debug;
    DevicePlatform os;
    int id;
    std::variant<Descriptor, StaticList> server;
    Setting statisAppKey;
    bool useUserSDK;
    bool reports;
    std::string_view logo = {};
    bool checkVersion = true;
    std::string_view channelId = "0";
    std::string_view statisAppId = "0";

    std::string serverURL(const Settings& settings) const;

    /// Empty for a variant that sends no error reports.
    std::string reportURL(const Settings& settings) const;
};

namespace PlatformConfig {

std::span<const BuildVariant> all();

/// Throws std::runtime_error for a name that is no variant.
const BuildVariant& get(std::string_view name);

}  // namespace PlatformConfig

}  // namespace moonharbor
