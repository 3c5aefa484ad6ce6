/*
 * Fills the settings record in two steps. The constructor looks up the build variant and resolves
 * its addresses and keys against `settings`; `setSvr` later copies in the chosen server, using the
 * Global fields where the entry is silent.
 */
#include "platform/Config.h"

#include "engine/io/Files.h"
#include "platform/PlatformConfig.h"

namespace moonharbor {

Config::Config(std::string_view variantName, Settings buildSettings) : settings(std::move(buildSettings)) {
    const BuildVariant& variant = PlatformConfig::get(variantName);
    PlatformName = variant.name;
    Platform = variant.id;
    os = variant.os;
    ServerURL = variant.serverURL(settings);
    Debug = variant.debug;
    CheckVersion = variant.checkVersion;
    UseUserSDK = variant.useUserSDK;
    PushAppId = settings.pushAppId;
    StatisAppId = variant.statisAppId;
    // The variant holds a pointer to a member of Settings, so the key itself comes from this run's
    // settings.
    StatisAppKey = settings.*variant.statisAppKey;
    ReportURL = variant.reportURL(settings);
    if (variant.reports) ReportKey = settings.reportKey;

    const std::string& writable = engine::Files::getInstance().getWritablePath();
    DownloadPath = writable + "download/";
    ReleasePath = writable + "release/";

    SvrList = {{.sid = 1, .name = "test", .ip = settings.testServerIP, .port = 20000, .coreVersion = "1.0"}};
}

void Config::setSvr(const ServerEntry& entry) {
    SId = entry.sid;
    SvrId = entry.serverId;
    SvrName = entry.name;
    ServerIP = entry.ip;
    ServerPort = entry.port;
    SvrIsOnline = entry.isOnline;
    SvrIsOpen = entry.isOpen;
    SvrOpenMsg = entry.openMsg;
    ClientType = entry.clientType;
    // The Global fields are copied at this moment, so they must be filled before the call; a later
    // change does not reach the chosen server.
    ResourceURL = entry.resourceURL ? entry.resourceURL : GlobalResourceURL;
    NewVersion = entry.version > 0 ? entry.version : GlobalVersion;
    CoreVersion = entry.coreVersion ? entry.coreVersion : GlobalCoreVersion;
}

// Entries 2 and 3 name no core version, so `setSvr` gives them the global one.
std::vector<ServerEntry> ConfigBase::SvrList(const Settings& settings) {
    return {
        {.sid = 1, .name = "本地服", .ip = "127.0.0.1", .port = 20000, .coreVersion = "1.0"},
        {.sid = 2, .name = "内网服", .ip = settings.internalServerIP, .port = 52520},
        {.sid = 3, .name = "外网服", .ip = settings.publicServerIP, .port = 20000},
    };
}

}  // namespace moonharbor
