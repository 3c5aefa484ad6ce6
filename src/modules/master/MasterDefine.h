// The session's constants and texts.
// Nothing reads `ASK_LOGIN_ERR_MSG`, the texts of the two reasons for which the server refuses a login: a
// refused login shows "登录失败" whatever the reason, and a login screen that told the reasons apart would
// show these instead. Nor is `TIMER_RE_LOGIN_TIMEOUT` read, how long a re-login may take, which a re-login
// that gives up would need, or `TIMER_ADD_PHYSICS`, the period of the earlier game's stamina.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moonharbor::MasterDefine {

inline constexpr int OK = 0;

inline constexpr int TIMER_RE_LOGIN_TIMEOUT = 28 * 60;
inline constexpr int TIMER_ADD_PHYSICS = 6 * 60;
inline constexpr int RENAME_RMB = 100;
inline constexpr int MAX_LV = 100;

/// In width units: a single-byte character counts 1, any other 2.
inline constexpr int MAX_NAME = 12;

// These travel as integers, so they convert to int.
enum LoginType : int { LOGIN_TYPE_QUICK = 1, LOGIN_TYPE_WEIXIN = 2 };
enum Sex : int { SEX_MALE = 1, SEX_FEMALE = 2 };
enum AskLoginError : int { ASK_LOGIN_FAIL = 1, ASK_LOGIN_TIMEOUT = 2 };
enum NamingError : int { RET_NAME_EXIST = 1, RET_NAME_INVALID = 2, RET_INVITE_ID_INVALID = 3 };

enum KickReason : int {
    DISCONNECT_REASON_ANOTHER_CHAR_LOGIN = 1,
    DISCONNECT_REASON_CHANGE_TO_CROSS_SCENE = 2,
    DISCONNECT_REASON_CROSS_SCENE_GAMING = 3,
    DISCONNECT_REASON_ADMIN_KICK = 4,
    DISCONNECT_REASON_SERVER_FULL = 5,
    DISCONNECT_REASON_FORBID_ACCOUNT = 6,
    DISCONNECT_REASON_FORBID_NAME = 7,
    DISCONNECT_REASON_FORBID_IP = 8,
    DISCONNECT_REASON_SERVER_CLOSE = 9,
    DISCONNECT_REASON_AUTH_FAIL = 10,
    DISCONNECT_REASON_3RD_AUTH_FAIL = 11,
    DISCONNECT_REASON_CROSS_ACCOUNT_ERR = 50,
};

/// Anything but male is female, the session's default.
constexpr Sex toSex(int value) {
    return value == SEX_MALE ? SEX_MALE : SEX_FEMALE;
}

// Each is absent for a code that has no text.
std::optional<std::string_view> ASK_LOGIN_ERR_MSG(int result);
std::optional<std::string_view> RET_NAME_TXT(int result);
std::optional<std::string> DISCONNECT_REASON_TXT(int reason);

}  // namespace moonharbor::MasterDefine
