// The last successful login, stored on the device so that the next start can log in by itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moonharbor {

inline constexpr std::string_view DB_KEY_LOGIN_INFO = "LOGIN_INFO";

struct LoginInfo {
    std::string token;  ///< only ever tested for being there, so only its digest is stored and read back
    std::string pAccount;
    std::optional<std::string> svrName;
};

void setLoginInfo(const LoginInfo& info);

/// Absent when nothing is stored, or something that is no record.
std::optional<LoginInfo> getLoginInfo();

/// What a cleared login leaves in the store.
enum class NoLogin { EmptyText, EmptyRecord };
void clearLoginInfo(NoLogin leftover);

}  // namespace moonharbor
