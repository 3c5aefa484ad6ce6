// The words that a nickname or a chat line may not contain.
#pragma once

#include <string_view>

namespace moonharbor::SensitiveWord {

inline constexpr std::string_view Config[] = {
    "赌博", "赌场", "博彩", "毒品", "贩毒", "诈骗", "洗钱",   "传销",     "枪支",     "炸药",
    "色情", "外挂", "代练", "代充", "盗号", "假币", "管理员", "官方客服", "系统公告", "混蛋",
};

}  // namespace moonharbor::SensitiveWord
