// The team level from which each slot of a line-up is open.
#pragma once

#include <array>
#include <optional>

namespace moonharbor::legacy::FightOpenLvConfig {

/// Slot 1 first; a slot without a level is always open.
inline constexpr std::array<std::optional<int>, 4> openlv{std::nullopt, std::nullopt, 20, 5};

}  // namespace moonharbor::legacy::FightOpenLvConfig
