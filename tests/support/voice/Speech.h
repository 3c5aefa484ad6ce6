// A speech-like recording, and ways to find it again in what a listener heard.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace moonharbor::test {

using Recording = std::vector<std::int16_t>;

/// Unbroken vowels on a wandering pitch, at 48 kHz. Different voices do not resemble each other.
Recording makeSpeech(double seconds, int voice = 0);

struct Match {
    double likeness = 0;  // 1 for the very same wave; unrelated sound stays well below 0.3
    double seconds = 0;   // where in `heard` it begins
};

Match findIn(std::span<const std::int16_t> heard, std::span<const std::int16_t> said);

bool isSilent(std::span<const std::int16_t> sound);

/// The longest stretch, in seconds, that lies 30 dB or more below the level of makeSpeech().
double longestGap(std::span<const std::int16_t> sound);

}  // namespace moonharbor::test
