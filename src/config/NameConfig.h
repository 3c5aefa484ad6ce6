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

}  // namespace moonharbor
