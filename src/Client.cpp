/*
 * Holds the services of one run as members of a single struct, so the order of their declarations
 * is the order in which they are built, and its reverse the order in which they are destroyed. An
 * initializer may use the members above it, directly or through getInstance(). Client's destructor
 * closes the stage first, while every member still exists.
 */
#include "Client.h"

#include "audio/SoundManager.h"
#include "core/base/UiFramework.h"
#include "core/managers/AsyncDownloadManager.h"
#include "core/net/Network.h"
#include "core/utils/UserSDK.h"
#include "core/voice/VoiceManager.h"
#include "modules/face/Face.h"
#include "modules/master/Master.h"
#include "modules/master/SensitiveFilter.h"
#include "modules/recharge/Recharge.h"
#include "modules/room/RoomModule.h"
#include "native/CNetWork.h"
#include "native/Restarter.h"
#include "native/TZApple.h"
#include "native/TZWeixin.h"
#include "native/sdk/NativeBridge.h"
#include "native/voice/TZVoice.h"
#include "platform/Config.h"

namespace moonharbor {

namespace {

std::string currentAccount() {
    return Master::getInstance().getAccount();
}

/// Voice goes to the game server's host and port.
TZ::RelayAddress findRelay() {
    const Config& config = Config::getInstance();
    return {config.ServerIP.value_or(""), config.ServerPort.value_or(0)};
}

VoiceSettings voiceSettings() {
    const Settings& settings = Config::getInstance().settings;
    return {Device::getInstance().isPhone(), settings.voiceAppId, settings.voiceAppKey,
            settings.voiceOpenIdPrefix};
}

}  // namespace

/// Layer by layer, each after those it needs.
struct Client::Services {
    // Stands first because the initializers below read it; lower down, they would read an object
    // not yet built.
    const ClientSetup setup;

    engine::Engine engine{setup.engine};
    Config config{setup.variant, setup.settings};

    Device device{setup.device.value_or(config.os), setup.system};
    TZ::Restarter restarter;
    TZ::CNetWork socket;
    TZ::NativeBridge bridge;
    TZ::TZWeixin weixin;
    TZ::TZApple apple;
    TZ::TZVoice voiceEngine{findRelay};

    SoundManager sound;
    UiFramework ui;
    UserSDK userSdk;
    Network network;
    // voiceSettings() runs right here and reads Config and Device, so both must stand above.
    // currentAccount is passed uncalled, because Master is built only further down.
    VoiceManager voice{voiceEngine, voiceSettings(), currentAccount};
    AsyncDownloadManager updater;

    Master master;
    SensitiveFilter wordFilter;
    Face face;
    Recharge recharge;
    RoomModule room{currentAccount};

    // Its constructor needs the Network above. As the last member it is destroyed first, which
    // takes its error handler away before the services go.
    Main main{setup.callStack};

    explicit Services(ClientSetup given) : setup(std::move(given)) {}
};

Client::Client(const ClientSetup& setup) : services_(std::make_unique<Services>(setup)) {}

Client::~Client() {
    // Screens use the services as they close, so they go first.
    engine::Director::getInstance().guard([this] { services_->ui.stage.shutDown(); });
}

}  // namespace moonharbor
