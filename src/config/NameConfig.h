// The words that random nicknames are made of. An adjective and a name together are at most six characters.
#pragma once

#include <span>
#include <string_view>

namespace moonharbor {

std::span<const std::string_view> NameAdjConfig();
std::span<const std::string_view> NameFullConfig();

struct NameMapRow {
    std::string_view adj;
    std::string_view name;
};

/// Sample pairs of an adjective and a name.
inline constexpr NameMapRow NameMapConfig[] = {{"安静的", "松鼠"}, {"爱笑的", "海豹"}, {"机智的", "橘猫"}};

/// The characters that full personal names are made of.
namespace CharNameConfig {
inline constexpr std::string_view kSurnames = "赵钱孙李周吴郑王林苏沈顾陆叶江唐宋许韩白";
inline constexpr std::string_view kMale = "浩宇轩博远航峰川舟岩松毅恒朗辰泽";
inline constexpr std::string_view kFemale = "婉清瑶琪萱雪月汐岚若芷薇晴悦宁柔";
}  // namespace CharNameConfig

}  // namespace moonharbor
