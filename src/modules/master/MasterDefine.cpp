/*
 * Turns the numeric codes of the player session into Chinese texts. Each lookup takes a plain int,
 * so a number outside the enums is valid input and comes back as nullopt, which the caller must be
 * ready for.
 */
#include "modules/master/MasterDefine.h"

#include <fmt/core.h>

#include "platform/Config.h"

namespace moonharbor::MasterDefine {

std::optional<std::string_view> ASK_LOGIN_ERR_MSG(int result) {
    switch (result) {
        case ASK_LOGIN_FAIL: return "登录验证不通过";
        case ASK_LOGIN_TIMEOUT: return "登录超时";
        default: return std::nullopt;
    }
}

std::optional<std::string_view> RET_NAME_TXT(int result) {
    switch (result) {
        case RET_NAME_EXIST: return "昵称已存在";
        case RET_NAME_INVALID: return "昵称不合法";
        case RET_INVITE_ID_INVALID: return "邀请码不存在哟^^";
        default: return std::nullopt;
    }
}

// Returns an owning string, unlike the two lookups above, because the barred texts are formatted
// on each call and a view of them would dangle. Reasons 2, 3 and 50 are named in KickReason but
// have no text here.
std::optional<std::string> DISCONNECT_REASON_TXT(int reason) {
    const auto barred = [](std::string_view what) {
        return fmt::format("此{}被禁止登陆，请加Q群{}咨询。", what,
                           Config::getInstance().settings.supportGroup);
    };
    switch (reason) {
        case DISCONNECT_REASON_ANOTHER_CHAR_LOGIN: return "你的账号在别处登录了！请重新登录。";
        case DISCONNECT_REASON_ADMIN_KICK: return "服务器打烊清场了，请稍后再来。";
        case DISCONNECT_REASON_SERVER_FULL: return "服务器已容不下任何少年了，请稍后再来。";
        case DISCONNECT_REASON_FORBID_ACCOUNT: return barred("账号");
        case DISCONNECT_REASON_FORBID_NAME: return barred("角色");
        case DISCONNECT_REASON_FORBID_IP: return barred("IP");
        case DISCONNECT_REASON_SERVER_CLOSE: return "服务器关闭或维护中，请稍后再来。";
        case DISCONNECT_REASON_AUTH_FAIL: return "登录验证失败，请再试一次。";
        case DISCONNECT_REASON_3RD_AUTH_FAIL: return "第三方登录验证失败，请再试一次。";
        default: return std::nullopt;
    }
}

}  // namespace moonharbor::MasterDefine
