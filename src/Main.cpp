/*
 * Connects the stage, the network, the modules and the host by callbacks. Constructing Main
 * registers the packet handlers, fills the stage's hooks and takes over uncaught errors; main()
 * then starts the services and shows the first scene. Afterwards the static methods pass on what
 * the host or a hook asks for to Master, sound, voice and stage. The callbacks fetch their
 * services when they run, not when they are set.
 */
#include "Main.h"

#include <ranges>

#include <fmt/core.h>

#include "audio/SoundManager.h"
#include "core/base/Stage.h"
#include "core/net/Network.h"
#include "core/utils/Common.h"
#include "core/utils/UserSDK.h"
#include "core/voice/VoiceManager.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "modules/face/EventHandler.h"
#include "modules/master/EventHandler.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "modules/match/EventHandler.h"
#include "modules/public/EventHandler.h"
#include "modules/recharge/EventHandler.h"
#include "modules/room/EventHandler.h"
#include "modules/room/GameManager.h"
#include "native/Restarter.h"
#include "native/Util.h"
#include "platform/Config.h"
#include "scene/LogoScene.h"

namespace moonharbor {

namespace {

constexpr Size kDesignSize{1080, 1920};
constexpr double kMusicResumeDelay = 2;

MasterConnection& connection() {
    return Master::getInstance().connection();
}

void wireStage() {
    Stage::Hooks& hooks = Stage::getInstance().hooks;
    hooks.sceneEntered = [] { Master::getInstance().dispatchEvent(Event::EnterScene); };
    hooks.triggerReLogin = [] { connection().triggerReLogin(); };
    hooks.exit = UserSDK::exit;
    hooks.restartGame = Main::restartGame;
    // Hands the room's handler a made-up state packet directly, without going through the network.
    hooks.fakePhase = [] { RoomEventHandler::onGCRoomGameState({.key = "key", .arg1 = 3, .arg2 = 4}); };
}

void startServices() {
    engine::Director::getInstance().setDisplayStats(Config::getInstance().Debug);
    Network::getInstance().init({
        .isConnected = [] { return connection().isConnected(); },
        .tryReLogin =
            [](const wire::Packet&) { connection().tryReLogin(MasterConnection::Cause::DroppedPacket); },
    });
    Stage::getInstance().init(kDesignSize);
    // The role is put together anew at each call of this function, so it shows the account, name
    // and balance of that moment rather than those of start-up.
    UserSDK::getInstance().init([] {
        const Master& master = Master::getInstance();
        return UserSDK::Role{connection().getPAccount(), master.getName(), master.getRmb()};
    });
    // GameManager serves as the event bus here: the music pause and resume events sent on it reach
    // the sound manager.
    SoundManager::getInstance().init(&GameManager::getInstance());
}

// The content starts with version, platform and local time, each in brackets and the time padded
// to two digits, so 9:05:07 gives "[09:05:07]". The same `now` is signed and sent as `t`; taking
// the time twice could give a signature that does not match the time beside it.
void sendErrorReport(const std::string& text) {
    const Config& config = Config::getInstance();
    const std::time_t now = WallClock::getInstance().now();
    const std::tm local = WallClock::toLocal(now);
    const std::string content =
        fmt::format("[{}][{}][{:02}:{:02}:{:02}]{}", Device::getFullVersion(), config.PlatformName,
                    local.tm_hour, local.tm_min, local.tm_sec, text);
    const std::string signature = TZ::Util::MD5(fmt::format("{}{}", now, config.ReportKey));
    engine::Http::getInstance().send({.url = fmt::format("{}?c={}&t={}&s={}", config.ReportURL,
                                                         Common::urlEncode(content), now, signature)});
}

}  // namespace

/// The modules' packet handlers, which the network refers to for the whole run.
struct Main::Handlers {
    // The body runs once the members below are built, so the network is given finished handlers.
    // They live on the heap behind handlers_, at an address that stays the same for as long as
    // Main lives.
    explicit Handlers(Network& network) {
        network.RegisterOneModuleProtos(PublicProtocol{}, common);
        network.RegisterOneModuleProtos(MasterProtocol{}, master);
        network.RegisterOneModuleProtos(MatchProtocol{}, match);
        network.RegisterOneModuleProtos(FaceProtocol{}, face);
        network.RegisterOneModuleProtos(RechargeProtocol{}, recharge);
        network.RegisterOneModuleProtos(RoomProtocol{}, room);
    }

    PublicEventHandler common;
    MasterEventHandler master;
    MatchEventHandler match;
    FaceEventHandler face;
    RechargeEventHandler recharge;
    RoomEventHandler room;
};

// The lists above hold every packet of the client's modules once; the error names one that they do not.
static_assert(wire::holdEachClientPacketOnce<PublicProtocol, MasterProtocol, MatchProtocol, FaceProtocol,
                                             RechargeProtocol, RoomProtocol>());

Main::Main(CallStack callStack)
    : callStack_(std::move(callStack)), handlers_(std::make_unique<Handlers>(Network::getInstance())) {
    wireStage();
    engine::Director::getInstance().setErrorHandler([this](const std::string& error) { onError(error); });
}

Main::~Main() {
    // The handler captured `this`; left in place, a later error would call into a destroyed Main.
    engine::Director::getInstance().setErrorHandler(nullptr);
}

void Main::main() {
    engine::Director::getInstance().guard([] {
        // Comes before the logo, as it gives the stage its design size. Both run under the guard.
        startServices();
        startLogo();
    });
}

void Main::startLogo() {
    Stage::getInstance().showScene(make<LogoScene>());
}

void Main::start() {
    startFromHandOver();
}

void Main::restartGame() {
    trace("restartGame=================>");
    auto& store = engine::KeyValueStore::getInstance();
    // Stored and flushed before anything is taken down, so the flag is already handed to the store
    // if a later step fails.
    store.setBool("isRestart", true);
    store.flush();
    Master::getInstance().release();
    VoiceManager::getInstance().voiceQuit();
    Stage::getInstance().closeTimer();
    TZ::Restarter::getInstance()._restart();
    SoundManager::getInstance().release();
}

bool Main::isRestartDue() {
    return TZ::Restarter::getInstance().isDue();
}

void Main::enterBackground() {
    Master::getInstance().enterBackground();
    SoundManager::getInstance().pauseMusic();
}

void Main::enterForeground() {
    // The delayed resume runs on a timer of the stage, so without a scene the music is neither
    // paused nor resumed here.
    if (Stage& stage = Stage::getInstance(); stage.getCurrentScene()) {
        SoundManager::getInstance().pauseMusic();
        stage.addTimer([] { SoundManager::getInstance().resumeMusic(); }, kMusicResumeDelay, 1);
    }
    Master::getInstance().enterForeground();
}

void Main::onError(const std::string& error) const {
    // An empty callStack_ must not be called, as std::function would throw; the stack is then an
    // empty text and adds no line to the log.
    const std::string stack = callStack_ ? callStack_() : "";
    const std::string text = fmt::format("C++ ERROR: {}\n{}", error, stack);
    const std::string rule(40, '-');
    logLine(rule);
    logLine("C++ ERROR: " + error);
    // The log escapes line breaks; those of the call stack, which is ours, are kept as lines.
    for (const auto line : std::views::split(stack, '\n'))
        logLine(std::string_view(line.begin(), line.end()));
    logLine(rule);

    // The log is complete by now, so a failure while showing or sending the error cannot lose it.
    const Config& config = Config::getInstance();
    if (config.Debug && Stage::getInstance().getCurrentScene()) Common::showError(text);
    if (!config.ReportURL.empty()) sendErrorReport(text);
}

}  // namespace moonharbor
