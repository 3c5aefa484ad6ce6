// The session's line to the game server: the login handshakes, the heartbeat, and getting back after a
// lost connection. No step of a handshake has a time-out.
// `getHeartBeat` has no caller. It counts the heartbeats the server has not answered yet, so a mark of the
// connection's health, shown before a reconnect starts, would read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/TimerOwner.h"
#include "engine/scene/Scheduler.h"
#include "modules/master/MasterDefine.h"

namespace moonharbor {

class MasterConnection : public Tracked {
public:
    /// Why a reconnect run starts. One that a lost connection started fails without a line in the log.
    enum class Cause { LostConnection, DroppedPacket, Silence };

    ~MasterConnection() override;

    const std::string& getPAccount() const { return pAccount_; }
    void setPAccount(std::string pAccount) { pAccount_ = std::move(pAccount); }
    void setLoginType(MasterDefine::LoginType type) { loginType_ = type; }
    void setSDKInfo(std::string sdkInfo) { sdkInfo_ = std::move(sdkInfo); }
    void setAuthKey(std::string authKey) { authKey_ = std::move(authKey); }

    /// As far as the session knows; packets are sent only while this is true.
    bool isConnected() const { return connected_; }
    void disconnect();

    // An absent part of the address keeps that of the last login. Both answer whether a login was sent.
    bool login(std::optional<std::string> ip = {}, std::optional<int> port = {});
    bool autoLogin(std::optional<std::string> ip, std::optional<int> port);

    /// Sends the second step of the handshake that waits for GC_LOGIN_AUTH, if one does.
    void resumeLogin();
    void onLogin(std::string token);

    /// Whether a successful GC_ASK_LOGIN only restores a session that the server had closed.
    bool isRelogin() const { return serverClosed_ && loggedIn_; }
    void onReLogin();

    /// Goes up with every login and re-login. What was asked before one will not be answered after it.
    int loginCount() const { return loginCount_; }

    /// Starts the heartbeat, unless it is running.
    void idleBegin();
    int getHeartBeat() const { return heartBeat_; }
    int setHeartBeat(int count) { return heartBeat_ = count; }

    void onDisconnect(int reason);

    /// Starts a reconnect run in place of the one under way.
    void tryReLogin(Cause cause);

    /// Starts one unless connected.
    void triggerReLogin();

private:
    struct Handshake {
        bool isRelogin;
        std::string svrName;
        int channelId;
        std::int64_t timestamp;
    };

    static Handshake beginHandshake(bool isRelogin);

    bool connect();
    bool connect(std::optional<std::string> ip, std::optional<int> port);
    void doLogin(bool isRelogin);
    void askLogin(const Handshake& handshake, std::optional<std::string> authKey) const;
    void idle();
    void attemptReconnect(Cause cause);
    void stopTimer();

    std::optional<std::string> ip_;
    std::optional<int> port_;
    bool connected_ = false;

    MasterDefine::LoginType loginType_ = MasterDefine::LOGIN_TYPE_QUICK;
    std::string pAccount_;  ///< the platform account
    std::string sdkInfo_;   ///< the WeChat authorisation code, if any
    std::string authKey_;   ///< of the first login; re-logins repeat it
    std::string token_;
    std::optional<Handshake> waiting_;
    bool loggedIn_ = false;
    int loginCount_ = 0;
    bool serverClosed_ = false;

    std::optional<engine::Scheduler::Id> idleId_;
    int heartBeat_ = 0;  ///< sent since the last answer

    Timer connectTimer_;
    int attemptsLeft_ = 0;
    int tryReLoginCounter_ = 0;  ///< runs started since the session was last whole
};

}  // namespace moonharbor
