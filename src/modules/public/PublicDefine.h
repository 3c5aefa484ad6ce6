// The return codes with which the server may answer any request.
#pragma once

#include <optional>
#include <string_view>

namespace moonharbor::PublicDefine {

inline constexpr std::string_view MODULE_PEAK = "peak";

enum ERR_CODE : int { MONEY_NOT_ENOUGH = 100, RMB_NOT_ENOUGH = 101, LV_NOT_ENOUGH = 102 };

constexpr std::optional<std::string_view> ERR_TXT(int code) {
    switch (code) {
        case MONEY_NOT_ENOUGH: return "银币不足";
        case RMB_NOT_ENOUGH: return "金币不足";
        default: return std::nullopt;
    }
}

}  // namespace moonharbor::PublicDefine
