// The heroes that exist, owned or not, and the limits of their growth.
#pragma once

#include <span>
#include <string_view>

namespace moonharbor::legacy::HeroDefine {

enum Tag { HERO_TAG_HERO = 1, HERO_TAG_MONSTER };

inline constexpr int MAX_QUALITY = 5;
inline constexpr int MAX_LEVEL = 100;
inline constexpr int kCareerCount = 5;

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields keep the order of the table's columns
struct Row {
    int heroId = 0;
    std::string_view name;   // the key, which also names the hero's pictures
    std::string_view cname;  // shown to the player
    int career = 0;
    int star = 1;      // on recruiting
    int fragId = 0;    // the item that is its fragment
    int fragment = 0;  // orders the heroes not owned
    Tag tag = HERO_TAG_HERO;
};

std::span<const Row> DefineConfig();
/// Null for an unknown key.
const Row* find(std::string_view name);

/// Empty for 0, which is no career, and for an unknown one.
std::string_view CAREER_NAMES(int career);

}  // namespace moonharbor::legacy::HeroDefine
