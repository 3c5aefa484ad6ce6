// What levels and stars cost.
#pragma once

#include <array>

#include "config/Table.h"
#include "legacy/hero/HeroDefine.h"

namespace moonharbor::legacy {

namespace ExpConfig {

/// The experience that reaching the row's level takes.
struct Row {
    int charExp = 0;
    int heroExp = 0;
};

inline constexpr auto kRows = [] {
    std::array<Row, HeroDefine::MAX_LEVEL> rows;
    for (int lv = 1; auto& row : rows) {
        row = {.charExp = 20 * lv * (lv + 1), .heroExp = 10 * lv * (lv + 4)};
        ++lv;
    }
    return rows;
}();

constexpr const Row* find(int lv) {
    return findRow(kRows, lv);
}

}  // namespace ExpConfig

namespace HeroQualityConfig {

struct Row {
    int frag = 0;  // fragments for this star alone
};

inline constexpr std::array<Row, 6> kRows{{{10}, {20}, {50}, {100}, {150}, {250}}};

constexpr const Row* find(int quality) {
    return findRow(kRows, quality);
}

}  // namespace HeroQualityConfig

}  // namespace moonharbor::legacy
