// The statuses that the friends' messages carry, and their texts.
#pragma once

#include <string_view>

namespace moonharbor::legacy::FriendsDefine {

enum class Status { kOk = 1, kErr = 2 };
using ADD_STATUS = Status;
using OP_STATUS = Status;
using DEL_STATUS = Status;
using REJECT_STATUS = Status;

enum class ONLINE_STATUS { kNo = 0, kYes = 1 };

/// The texts of the two values of a status.
template <class Enum, Enum kFirst, Enum kSecond>
struct Tips {
    std::string_view first;
    std::string_view second;

    /// Empty for any other value.
    constexpr std::string_view operator[](Enum status) const {
        return status == kFirst ? first : status == kSecond ? second : std::string_view{};
    }
};

using StatusTips = Tips<Status, Status::kOk, Status::kErr>;

inline constexpr StatusTips ADD_STATUS_TIPS{"申请成功", "申请好友已满或已申请过该好友"};
inline constexpr StatusTips OP_STATUS_TIPS{"添加成功", "添加失败:当前申请好友已满"};
inline constexpr StatusTips DEL_STATUS_TIPS{"删除成功", "删除失败"};
inline constexpr StatusTips REJECT_STATUS_TIPS{"操作成功", "操作失败"};
inline constexpr Tips<ONLINE_STATUS, ONLINE_STATUS::kYes, ONLINE_STATUS::kNo> ONLINE_STATUS_TIPS{"在线",
                                                                                                 "离线"};

}  // namespace moonharbor::legacy::FriendsDefine
