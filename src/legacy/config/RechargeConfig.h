// The recharge offer of the earlier shop: the bundle of items that comes with each amount.
#pragma once

#include <array>

#include "legacy/config/Rows.h"

namespace moonharbor::legacy {

namespace RechargeConfig {

struct Gift {
    int itemId = 0;  // 0 fills a bundle of two
    int count = 0;
};

struct Row {
    int id = 0;
    int recharge = 0;
    std::array<Gift, 3> item;
};

inline constexpr Row kRows[] = {
    {1, 10, {{{1004, 5}, {1001, 3}}}},
    {2, 50, {{{1004, 10}, {1005, 2}}}},
    {3, 100, {{{1004, 20}, {1002, 2}, {1009, 5}}}},
    {4, 200, {{{1004, 40}, {1006, 3}, {2008, 10}}}},
    {5, 500, {{{1004, 80}, {1007, 2}, {1008, 2}}}},
    {6, 1000, {{{1004, 150}, {1010, 1}, {3001, 1}}}},
};

constexpr const Row* find(int id) {
    return rowWith(kRows, &Row::id, id);
}

}  // namespace RechargeConfig

namespace RechargeConstConfig {

struct Row {
    int id = 0;
    int endTime = 0;
    int getEndTime = 0;
};

inline constexpr Row kRows[] = {{1, 30, 30}};

}  // namespace RechargeConstConfig

}  // namespace moonharbor::legacy
