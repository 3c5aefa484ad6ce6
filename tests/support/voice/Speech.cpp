/*
 * Makes a synthetic voice and measures what a listener got of it. findIn() slides a shortened copy
 * of the recording over what was heard and keeps the best normalised match, so a change of volume
 * hardly matters.
 */
#include "support/voice/Speech.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/audio/AudioStream.h"

namespace moonharbor::test {
namespace {

using engine::kSampleRate;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kAmplitude = 4000;
// 4000 / 32 is 125; a 32nd of the amplitude is about 30 dB down.
constexpr int kQuiet = kAmplitude / 32;
constexpr int kCoarseness = 16;  // searching at 3 kHz is exact enough, and 256 times as quick

std::vector<double> coarse(std::span<const std::int16_t> sound) {
    std::vector<double> result(sound.size() / kCoarseness);
    // Samples that do not fill a last block are left out: 100 samples give 6 sums, from the first
    // 96.
    for (std::size_t i = 0; i < result.size() * kCoarseness; ++i) {
        result[i / kCoarseness] += sound[i];
    }
    return result;
}

double dot(const double* a, const double* b, std::size_t count) {
    return std::inner_product(a, a + count, b, 0.);
}

}  // namespace

Recording makeSpeech(double seconds, int voice) {
    Recording speech(static_cast<std::size_t>(seconds * kSampleRate));
    double phase = 0;
    for (std::size_t i = 0; i < speech.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double melody = std::sin(time * (7 + voice) + voice) + std::sin(time * time * 3 + 2 * voice);
        // The phase is summed step by step so that the wave stays unbroken while the pitch
        // wanders. As melody lies within -2 and 2, voice 0 stays between 120 and 220 Hz.
        phase += kTurn * (170 + 45 * voice + 25 * melody) / kSampleRate;
        const double vowel = std::sin(time * 23);
        const double wave = std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.3 * vowel * std::sin(4 * phase);
        // The wave stays within 1.7, so the peak is below 6800 and fits 16 bits.
        speech[i] = static_cast<std::int16_t>(kAmplitude * wave);
    }
    return speech;
}

Match findIn(std::span<const std::int16_t> heard, std::span<const std::int16_t> said) {
    const auto haystack = coarse(heard);
    const auto needle = coarse(said);
    const std::size_t size = needle.size();
    const double needleEnergy = dot(needle.data(), needle.data(), size);
    Match best;
    // When less was heard than said, the loop does not run and the likeness stays 0.
    for (std::size_t start = 0; start + size <= haystack.size(); ++start) {
        const double* window = &haystack[start];
        // The added 1 keeps a silent window from dividing zero by zero.
        const double likeness =
            dot(window, needle.data(), size) / (1 + std::sqrt(dot(window, window, size) * needleEnergy));
        if (likeness > best.likeness)
            best = {likeness, static_cast<double>(start * kCoarseness) / kSampleRate};
    }
    return best;
}

bool isSilent(std::span<const std::int16_t> sound) {
    return std::ranges::all_of(sound, [](int sample) { return sample == 0; });
}

double longestGap(std::span<const std::int16_t> sound) {
    int longest = 0;
    int current = 0;
    for (const int sample : sound) {
        current = std::abs(sample) < kQuiet ? current + 1 : 0;
        longest = std::max(longest, current);
    }
    return static_cast<double>(longest) / kSampleRate;
}

}  // namespace moonharbor::test
