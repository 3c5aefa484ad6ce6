// The small tables that say which picture stands for a body, a monster, a strength item or a difficulty.
#pragma once

#include <string_view>

#include "legacy/config/Rows.h"

namespace moonharbor::legacy {

namespace BodyConfig {

struct Row {
    int id = 0;
    std::string_view hero;  // owning this hero unlocks the body
};

inline constexpr Row kRows[] = {{1, "Reed"}, {2, "Bram"}, {3, "Stella"}, {4, "Hazel"},   {5, "Flint"},
                                {6, "Fang"}, {7, "Pip"},  {8, "Coral"},  {9, "Skipper"}, {10, "Miso"}};

constexpr const Row* find(int id) {
    return rowWith(kRows, &Row::id, id);
}

}  // namespace BodyConfig

namespace MonsterConfig {

struct Row {
    int id = 0;
    std::string_view name;  // the hero whose portrait it has
};

inline constexpr Row kRows[] = {{701, "Gloom"}, {702, "Fang"}};

constexpr const Row* find(int id) {
    return rowWith(kRows, &Row::id, id);
}

}  // namespace MonsterConfig

namespace StrengthLabel {

struct Row {
    int id = 0;  // an item
    std::string_view type;
};

inline constexpr Row kRows[] = {{1005, "hp"}, {1010, "atk"}, {1011, "def"}};

/// Empty for an item that strengthens nothing.
constexpr std::string_view id2type(int id) {
    const auto* row = rowWith(kRows, &Row::id, id);
    return row ? row->type : std::string_view();
}

}  // namespace StrengthLabel

namespace ChapterDefine {

struct Difficulty {
    std::string_view key;
    std::string_view cname;
};

inline constexpr Difficulty DIFFICULTY_NAME[] = {{"easy", "普通"}, {"hard", "精英"}, {"hell", "噩梦"}};

constexpr const Difficulty* findDifficulty(std::string_view key) {
    return rowWith(DIFFICULTY_NAME, &Difficulty::key, key);
}

}  // namespace ChapterDefine

}  // namespace moonharbor::legacy
