// The HTTP API's error codes, which arrive as statuses (600 to 999 are its own), and what the player reads.
#pragma once

#include <optional>
#include <string_view>

namespace moonharbor::legacy::HttpCode {

inline constexpr int HTTP_CODE_NO_PING = -1;
inline constexpr int HTTP_CODE_NO_RESOURSE = 404;
inline constexpr int HTTP_CODE_SERVER_ERROR = 500;
inline constexpr int HTTP_CODE_NETWORK_OVERTIME = 504;
inline constexpr int HTTP_CODE_NO_HP = 701;
inline constexpr int HTTP_CODE_NO_ITEM = 702;

/// Absent for a code that has no text.
std::optional<std::string_view> Msg(int code);

}  // namespace moonharbor::legacy::HttpCode
