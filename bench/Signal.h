// The signals that the sound check plays into a microphone, and what it reads off a recording of them:
// mono 16-bit samples at 48 kHz, levels in dBFS, where a full-scale sine is 0 dBFS.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace moonharbor::bench {

inline constexpr int kRate = 48000;

using Pcm = std::vector<std::int16_t>;
using PcmView = std::span<const std::int16_t>;

constexpr std::size_t framesOf(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

constexpr double millisecondsOf(double frames) {
    return frames * 1000 / kRate;
}

/// A steady sine.
Pcm tone(double hertz, double seconds, double dBFS);

/// Short bursts of a 2 kHz sine at -6 dBFS, each 4 ms long and rising from nothing, `spacing` apart.
Pcm clicks(int count, double spacing);

Pcm silence(double seconds);

Pcm operator+(Pcm first, const Pcm& second);

/// The level of a sine of that frequency among whatever else the samples hold; none for digital silence.
std::optional<double> toneLevel(PcmView samples, double hertz);

/// The frames of these samples in which that tone sounds at `floor` or more for `atLeast` seconds at a time:
/// from the first frame of the first such stretch to the end of the last.
struct Stretch {
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::optional<Stretch> findTone(PcmView samples, double hertz, double floor = -40, double atLeast = 0.1);

/// The frame where a stretch of that tone first begins, as findTone() finds it.
std::optional<std::size_t> firstHeard(PcmView samples, double hertz);

/// What breaks a steady tone: runs of digital silence of 1 ms or more, and stretches in which the tone's
/// envelope, in 10 ms windows every 5 ms, strays more than 3 dB from its median.
struct Holes {
    int count = 0;                    // disturbed stretches, each silence within one
    int silentRuns = 0;               // of 1 ms or more
    double longestSilence = 0;        // ms
    double median = 0;                // dBFS
    double lowest = 0;                // dBFS, the quietest window; -inf for digital silence
    double highest = 0;               // dB above the median, the loudest window
    std::vector<std::size_t> starts;  // the frame where each stretch begins
};
Holes findHoles(PcmView samples, double hertz);

/// Each click sent, as clicks() spaces them, and its delay to the other channel; none when it does not arrive
/// within the spacing.
struct Click {
    std::size_t sent = 0;         // its frame
    std::optional<double> delay;  // ms
};
std::vector<Click> clickDelays(PcmView sent, PcmView heard, double spacing);

/// The frames from `from` until the sound falls under -60 dBFS for good; none when it does not by the end.
std::optional<std::size_t> fadeAfter(PcmView samples, std::size_t from);

/// The level of the loudest 100 ms; none for digital silence.
std::optional<double> loudest(PcmView samples);

}  // namespace moonharbor::bench
