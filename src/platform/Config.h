// The one settings record of a run: the build variant's values, then those of the chosen game server.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "native/Device.h"
#include "platform/ServerEntry.h"
#include "platform/Settings.h"

namespace moonharbor {

struct Config : Service<Config> {
    /// Throws std::runtime_error for a name that is no build variant.
    explicit Config(std::string_view variantName = "preandroid", Settings buildSettings = {});

    /// Makes `entry` the chosen server.
    void setSvr(const ServerEntry& entry);

    Settings settings;

    std::string PlatformName;
    int Platform = 0;
    DevicePlatform os = DevicePlatform::Windows;
    std::string ServerURL;
    bool Debug = false;
    bool CheckVersion = false;
    bool UseUserSDK = false;
    std::string PushAppId;
    std::string StatisAppId;
    std::string StatisAppKey;
    std::string ReportURL;
    std::string ReportKey;

    int ConnectTimeout = 10;
    int ReadTimeout = 30;
    int ChannelId = 0;
    std::string ChannelName;
    std::string ResourceMapFile = "filemap.json";
    std::string FileRootPath;
    std::string DownloadPath;
    std::string ReleasePath;

    // From the descriptor's answer.
    std::vector<ServerEntry> SvrList;
    std::optional<std::string> GlobalResourceURL;
    std::optional<int> GlobalVersion;
    std::optional<std::string> GlobalCoreVersion;

    // The chosen server.
    int SId = 0;
    std::string SvrId;
    std::string SvrName;
    std::optional<std::string> ServerIP;
    std::optional<int> ServerPort;
    std::optional<int> SvrIsOnline;
    std::optional<int> SvrIsOpen;
    std::optional<std::string> SvrOpenMsg;
    std::optional<int> ClientType;
    std::optional<std::string> ResourceURL;
    std::optional<int> NewVersion;
    std::optional<std::string> CoreVersion;
};

namespace ConfigBase {

/// The local, internal and public servers, for a build that wants them as its `SvrList`.
std::vector<ServerEntry> SvrList(const Settings& settings);

}  // namespace ConfigBase

}  // namespace moonharbor
