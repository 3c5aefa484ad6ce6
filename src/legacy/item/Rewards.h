// A reward is named by a word, such as "money", or by an item's id in digits.
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moonharbor::legacy {

/// Counts by reward name.
using Rewards = std::map<std::string, int, std::less<>>;

struct ItemReward {
    int id = 0;
    int count = 0;
};

/// Absent for a name that is no item's.
inline std::optional<int> itemIdOf(std::string_view rewardName) {
    int id = 0;
    const char* end = rewardName.data() + rewardName.size();
    const auto [stop, error] = std::from_chars(rewardName.data(), end, id);
    return error == std::errc{} && stop == end ? std::optional(id) : std::nullopt;
}

inline std::vector<ItemReward> itemsOf(const Rewards& rewards) {
    std::vector<ItemReward> items;
    for (const auto& [name, count] : rewards) {
        if (const auto id = itemIdOf(name)) items.push_back({*id, count});
    }
    return items;
}

}  // namespace moonharbor::legacy
