/*
 * Logs in, watches the connection and restores it. A login takes two requests: doLogin sends the
 * first and keeps its handshake in waiting_, and resumeLogin sends the second with the same server
 * name, channel and timestamp once the key has arrived. autoLogin goes straight to the second
 * request, without a key. A heartbeat detects silence, and a lost connection starts a short run of
 * timed attempts that ends in a re-login.
 */
#include "modules/master/MasterConnection.h"

#include <algorithm>
#include <utility>

#include "core/base/Stage.h"
#include "core/net/Network.h"
#include "core/utils/Common.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "modules/master/LoginInfo.h"
#include "modules/master/Protocol.h"
#include "native/Device.h"
#include "platform/Config.h"

namespace moonharbor {

namespace {

constexpr double kHeartbeatPeriod = 5;
constexpr int kMaxUnansweredHeartbeats = 5;
constexpr double kAttemptInterval = 0.2;
// With the interval above, a run lasts about 6 × 0.2 = 1.2 seconds.
constexpr int kAttemptsPerRun = 6;
constexpr int kMaxRunsOnDisconnect = 3;
constexpr int kConnectTypeRelogin = 1;

/// The server's queue has forgotten a player who dropped out.
void closeMatchingScreen() {
    Stage& stage = Stage::getInstance();
    if (stage.isScene("main")) stage.currentScene().removeChildByName("Match");
}

}  // namespace

MasterConnection::~MasterConnection() {
    // Master::release replaces this object in mid-session, when the heartbeat and a run may still
    // be scheduled.
    if (idleId_) engine::Scheduler::getInstance().unschedule(*idleId_);
    stopTimer();
}

bool MasterConnection::connect() {
    // An open connection is kept and reported as success. Without a known address nothing is
    // tried.
    if (!connected_ && ip_ && port_) connected_ = Network::connect(*ip_, *port_);
    return connected_;
}

bool MasterConnection::connect(std::optional<std::string> ip, std::optional<int> port) {
    // What is not given keeps its earlier value, which lets a reconnection call connect() without
    // arguments.
    if (ip) ip_ = std::move(ip);
    if (port) port_ = port;
    return connect();
}

void MasterConnection::disconnect() {
    Network::disconnect();
    connected_ = false;
}

bool MasterConnection::login(std::optional<std::string> ip, std::optional<int> port) {
    stopTimer();  // or the run would lay a re-login over this login
    if (!connect(std::move(ip), port)) return false;
    doLogin(false);
    return true;
}

bool MasterConnection::autoLogin(std::optional<std::string> ip, std::optional<int> port) {
    stopTimer();
    const auto stored = getLoginInfo();
    if (!stored || stored->token.empty() || stored->pAccount.empty()) return false;
    // A record without a server name is accepted; one that names another server is not.
    if (stored->svrName && stored->svrName != Config::getInstance().SvrName) return false;
    if (!connect(std::move(ip), port)) return false;

    // Set before askLogin, which reads it.
    pAccount_ = stored->pAccount;
    askLogin(beginHandshake(false), std::nullopt);
    return true;
}

MasterConnection::Handshake MasterConnection::beginHandshake(bool isRelogin) {
    const Config& config = Config::getInstance();
    return {isRelogin, config.SvrName, config.ChannelId, WallClock::getInstance().now()};
}

void MasterConnection::doLogin(bool isRelogin) {
    // Replaces a handshake still waiting, so only the latest attempt can be resumed.
    const Handshake& handshake = waiting_.emplace(beginHandshake(isRelogin));
    const std::string account = Common::urlEncode(pAccount_);
    // The parts are joined without separators: server s1, account bob, channel 7 and time 1700
    // give "s1bob71700".
    CGLoginAuth auth{
        .sign = fmt::format("{}{}{}{}", handshake.svrName, account, handshake.channelId, handshake.timestamp),
        .sdkInfo = sdkInfo_,
        .platform = std::string(Device::getInstance().getPlatformName()),
        .loginType = loginType_};
    if (isRelogin) {
        if (loginType_ != MasterDefine::LOGIN_TYPE_WEIXIN) auth.sign += token_;
        auth.connectType = kConnectTypeRelogin;
        auth.token = token_;
        auth.svrName = handshake.svrName;
        auth.account = account;
        auth.channelId = handshake.channelId;
    }
    Network::sendMsg(auth);
}

void MasterConnection::resumeLogin() {
    // Emptied as it is read, so a repeated or unexpected answer sends no second request.
    const auto handshake = std::exchange(waiting_, std::nullopt);
    if (!handshake) return;
    if (!handshake->isRelogin) return askLogin(*handshake, authKey_);
    Network::sendMsg(CGReLogin{.svrName = handshake->svrName,
                               .account = Common::urlEncode(pAccount_),
                               .channelId = handshake->channelId,
                               .authKey = authKey_,
                               .token = token_,
                               .timestamp = handshake->timestamp});
}

void MasterConnection::askLogin(const Handshake& handshake, std::optional<std::string> authKey) const {
    Network::sendMsg(CGAskLogin{.svrName = handshake.svrName,
                                .pAccount = Common::urlEncode(pAccount_),
                                .channelId = handshake.channelId,
                                .authKey = std::move(authKey),
                                .timestamp = handshake.timestamp,
                                .deviceId = Device::getInstance().getDeviceId()});
}

void MasterConnection::onLogin(std::string token) {
    token_ = std::move(token);
    loggedIn_ = true;
    onReLogin();
}

void MasterConnection::onReLogin() {
    // Gives the next loss of connection its full number of runs again.
    tryReLoginCounter_ = 0;
    ++loginCount_;
}

void MasterConnection::idleBegin() {
    // A second timer would double the rate and use up the allowed silence in half the time.
    if (idleId_) return;
    idleId_ =
        engine::Scheduler::getInstance().schedule(weakly(this, [this](double) { idle(); }), kHeartbeatPeriod);
}

void MasterConnection::idle() {
    if (!connected_) return;
    // An answer waits its turn behind what the server sent before it, so a server that floods is not silent.
    if (heartBeat_ < kMaxUnansweredHeartbeats || Network::isBehind()) {
        // Starting from 0, five ticks send beats 1 to 5 and the sixth gives up. While the network
        // is behind, the count is held at 5, so the first unanswered tick after the backlog clears
        // gives up at once.
        heartBeat_ = std::min(heartBeat_ + 1, kMaxUnansweredHeartbeats);
        return Network::sendMsg(CGHEARTBEAT{heartBeat_});
    }
    heartBeat_ = 0;
    tryReLogin(Cause::Silence);
}

void MasterConnection::onDisconnect(int reason) {
    connected_ = false;
    if (reason == Network::DISCONNECT_REASON_SERVER_CLOSE) {
        serverClosed_ = true;
        // A close by the server gets a single new login at the remembered address, not a run of
        // attempts.
        if (login()) closeMatchingScreen();
    } else if (tryReLoginCounter_ < kMaxRunsOnDisconnect) {
        tryReLogin(Cause::LostConnection);
    }
}

void MasterConnection::triggerReLogin() {
    if (!connected_) tryReLogin(Cause::DroppedPacket);
}

void MasterConnection::tryReLogin(Cause cause) {
    // Keeps at most one run alive, since a new cause restarts the count of attempts.
    stopTimer();
    ++tryReLoginCounter_;
    attemptsLeft_ = kAttemptsPerRun;
    connectTimer_ = Stage::getInstance().addTimer([this, cause] { attemptReconnect(cause); },
                                                  kAttemptInterval, kAttemptsPerRun, this);
}

void MasterConnection::attemptReconnect(Cause cause) {
    // Counted down first, so the sixth attempt sees 0 and a failed run is logged once, not six
    // times.
    --attemptsLeft_;
    if (!connect()) {
        if (attemptsLeft_ == 0 && cause != Cause::LostConnection) trace("网络连接失败");
        return;
    }
    // Otherwise the remaining ticks would find the connection open and each send another login.
    stopTimer();
    doLogin(true);
    closeMatchingScreen();
}

void MasterConnection::stopTimer() {
    if (!connectTimer_.expired()) Stage::getInstance().delTimer(connectTimer_);
}

}  // namespace moonharbor
