// Measurements that need a process of their own, so that nothing is loaded but what a player's way there
// has loaded. `moonharbor-bench --probe NAME` runs one, which is also the thing to profile.
#pragma once

#include <string_view>

namespace moonharbor::bench {

/// Of the probe "growth": each tour is six scene changes, from the lobby to the editor, the shop and a room.
inline constexpr int kGrowthTours = 34;
inline constexpr int kChangesPerTour = 6;

/// One of the probes that printProbes lists; the figures go to the standard output, among the client's log.
void runProbe(std::string_view name, int tours = kGrowthTours);

/// A line for each probe: its name and what it measures.
void printProbes();

}  // namespace moonharbor::bench
