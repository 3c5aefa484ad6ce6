// The messages of the player session: login, re-login, heartbeat, naming, settings and kicks.
#pragma once

#include "wire/Message.h"

namespace moonharbor {

/// The first step of a login. Only a re-login gives the fields from `connectType` on.
struct CGLoginAuth {
    std::string sign;
    std::string sdkInfo;  // the WeChat authorisation code, or empty
    std::string platform;
    int loginType = 0;               // 1 quick, 2 WeChat
    std::optional<int> connectType;  // 1 on a re-login
    std::optional<std::string> token;
    std::optional<std::string> svrName;
    std::optional<std::string> account;  // the platform account, URL-encoded
    std::optional<int> channelId;
    WIRE_MESSAGE(CGLoginAuth, wire::Secret{sign}, wire::Secret{sdkInfo}, platform, loginType, connectType,
                 wire::Secret{token}, svrName, wire::Secret{account}, channelId)
};

struct GCLoginAuth {
    std::string authKey;
    std::string pAccount;  // not URL-encoded
    std::string name;      // a proposed nickname
    int sex = 0;
    std::optional<int> connectType;  // 0 a first login, 1 a re-login
    WIRE_MESSAGE(GCLoginAuth, wire::Secret{authKey}, wire::Secret{pAccount}, name, sex, connectType)
};

/// The second step of a first login, and the whole of an automatic one.
struct CGAskLogin {
    std::string svrName;
    std::string pAccount;  // URL-encoded
    int channelId = 0;
    std::optional<std::string> authKey;  // absent on an automatic login
    std::int64_t timestamp = 0;
    std::string deviceId;
    WIRE_MESSAGE(CGAskLogin, svrName, wire::Secret{pAccount}, channelId, wire::Secret{authKey}, timestamp,
                 wire::Secret{deviceId})
};

struct GCAskLogin {
    std::optional<int> result;  // 0 success
    std::string account;        // the game account, which is the player's id in rooms
    std::string name;           // empty until the player has chosen one
    std::string svrName;
    std::string token;
    int isNew = 0;
    std::string msvrIP;
    int msvrPort = 0;
    WIRE_MESSAGE(GCAskLogin, result, wire::Id{account}, name, svrName, wire::Secret{token}, isNew, msvrIP,
                 msvrPort)
};

/// The second step of a re-login.
struct CGReLogin {
    std::string svrName;
    std::string account;  // the platform account, URL-encoded
    int channelId = 0;
    std::string authKey;
    std::string token;
    std::int64_t timestamp = 0;
    WIRE_MESSAGE(CGReLogin, svrName, wire::Secret{account}, channelId, wire::Secret{authKey},
                 wire::Secret{token}, timestamp)
};

struct GCReLogin {
    std::string token;
    WIRE_MESSAGE(GCReLogin, wire::Secret{token})
};

/// The player record. A field that is absent leaves the session's value as it is.
struct Info {
    std::optional<int> identifier;  // the public number, which is also the invitation code
    std::optional<std::string> name;
    std::optional<int> sex;
    std::optional<int> money;  // silver coins
    std::optional<int> rmb;    // diamonds
    std::optional<int> inviteCnt;
    std::optional<std::int64_t> timeServer;  // Unix seconds, like the next two
    std::optional<std::int64_t> createServer;
    std::optional<std::int64_t> createDate;
    WIRE_FIELDS(identifier, name, sex, money, rmb, inviteCnt, timeServer, createServer, createDate)

    bool operator==(const Info&) const = default;
};

struct GCHumanInfo {
    std::optional<Info> info;
    WIRE_MESSAGE(GCHumanInfo, info)
};

struct CGInitInfo {
    std::string name;
    int sex = 0;
    std::optional<int> inviteId;
    WIRE_MESSAGE(CGInitInfo, name, sex, inviteId)
};

struct GCInitInfo {
    std::optional<int> result;  // 0 success, 1 name taken, 2 name not allowed, 3 no such inviter
    std::string name;
    int sex = 0;
    WIRE_MESSAGE(GCInitInfo, result, name, sex)
};

struct PushSetting {
    int id = 0;
    std::optional<int> isOpen;  // absent counts as on
    WIRE_FIELDS(id, isOpen)

    bool operator==(const PushSetting&) const = default;
};

struct CGSettings {
    int music = 0;
    int effect = 0;
    std::vector<PushSetting> pushSettings;
    WIRE_MESSAGE(CGSettings, music, effect, pushSettings)
};

struct GCSettings {
    int music = 0;
    int effect = 0;
    std::vector<PushSetting> pushSettings;
    WIRE_MESSAGE(GCSettings, music, effect, pushSettings)
};

struct CGHEARTBEAT {
    int reason = 0;  // heartbeats sent since the last answer
    WIRE_MESSAGE(CGHEARTBEAT, reason)
};

struct GCHEARTBEAT {
    int reason = 0;
    WIRE_MESSAGE(GCHEARTBEAT, reason)
};

struct CGDisconnect {
    int reason = 0;
    WIRE_MESSAGE(CGDisconnect, reason)
};

/// Also how the socket client reports a lost connection.
struct GCDisconnect {
    int reason = 0;  // 100 closed by the server, 101 failed
    WIRE_MESSAGE(GCDisconnect, reason)
};

struct GCError {
    std::string err;
    WIRE_MESSAGE(GCError, err)
};

struct GCKick {
    int reason = 0;
    WIRE_MESSAGE(GCKick, reason)
};

struct CGGiftCode {
    std::string code;
    std::string svrId;
    WIRE_MESSAGE(CGGiftCode, code, svrId)
};

struct GCGiftCode {
    std::optional<int> ret;  // 0 success
    std::string msg;
    WIRE_MESSAGE(GCGiftCode, ret, msg)
};

struct GGHttp3rdLoginAuth {
    std::string msg;
    WIRE_MESSAGE(GGHttp3rdLoginAuth, msg)
};

struct GGHttpGiftCodeActive {
    WIRE_MESSAGE(GGHttpGiftCodeActive)
};

using MasterProtocol =
    wire::Module<CGLoginAuth, GCLoginAuth, CGAskLogin, GCAskLogin, CGReLogin, GCReLogin, GCHumanInfo,
                 CGInitInfo, GCInitInfo, CGSettings, GCSettings, CGHEARTBEAT, GCHEARTBEAT, CGDisconnect,
                 GCDisconnect, GCError, GCKick, CGGiftCode, GCGiftCode>;

}  // namespace moonharbor
