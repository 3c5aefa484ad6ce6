// Where a hero's small animated figure is kept. All figures share one rig, and face left.
#pragma once

#include <string>

namespace moonharbor::legacy::HeroFigure {

inline constexpr const char* kStand = "待机";
inline constexpr const char* kRun = "跑";

/// Holds the armature of the hero's name.
std::string fileOf(const std::string& hero);
std::string skinOf(const std::string& hero);

}  // namespace moonharbor::legacy::HeroFigure
