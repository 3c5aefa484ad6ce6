/*
 * Builds test signals as 16-bit samples and measures recordings of them. tone(), clicks() and
 * silence() make buffers that operator+ joins end to end. amplitudeAt() measures one frequency
 * over a span, envelope() slides it along the samples, and findTone() and findHoles() look for
 * runs in the resulting levels. clickDelays() compares raw sample peaks instead, while fadeAfter()
 * and loudest() go by rmsLevel(), which takes in all frequencies. Nothing is kept between calls,
 * and positions are frames counted from the start of the span passed in, except that fadeAfter()
 * counts from its `from`.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace moonharbor::bench {
namespace {

constexpr double kFullScale = 32768;
constexpr double kSilenceFloor = -60;
// Windows of 480 frames begin every 240, so neighbours overlap by half and a frame at the faded
// edge of one lies near the middle of the next.
constexpr std::size_t kWindow = framesOf(0.010);
constexpr std::size_t kStep = framesOf(0.005);

double amplitudeOf(double dBFS) {
    return kFullScale * std::pow(10, dBFS / 20);
}

double dBFSOf(double amplitude) {
    return 20 * std::log10(amplitude / kFullScale);
}

// The upper clamp is 32767, since +32768 does not fit in 16 bits and a peak at 0 dBFS would reach
// it.
std::int16_t sampleOf(double value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -kFullScale, kFullScale - 1)));
}

/// The sine's amplitude by quadrature through a Hann window, which keeps a tone a few hundred hertz away
/// out of it.
double amplitudeAt(PcmView samples, double hertz) {
    std::complex<double> sum;
    double weights = 0;
    const double size = static_cast<double>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i);
        const double weight = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (t + 0.5) / size);
        sum += weight * samples[i] * std::polar(1.0, -2 * std::numbers::pi * hertz * t / kRate);
        weights += weight;
    }
    // A sine of amplitude A sums to about A/2 times the weights, hence the doubling. An empty span
    // has no weights and reads 0 rather than NaN.
    return weights > 0 ? 2 * std::abs(sum) / weights : 0;
}

double rmsLevel(PcmView samples) {
    double sum = 0;
    for (const std::int16_t sample : samples)
        sum += static_cast<double>(sample) * sample;
    // As a sine of that power would read.
    return dBFSOf(std::sqrt(2 * sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
}

/// The tone's level in each window, one every kStep frames.
std::vector<double> envelope(PcmView samples, double hertz) {
    std::vector<double> levels;
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kStep)
        levels.push_back(dBFSOf(amplitudeAt(samples.subspan(at, kWindow), hertz)));  // -inf for silence
    return levels;
}

// Works on its own copy because nth_element reorders it. An even count gives the upper of the two
// middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace

Pcm tone(double hertz, double seconds, double dBFS) {
    Pcm samples(framesOf(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate;
        samples[i] = sampleOf(amplitudeOf(dBFS) * std::sin(phase));
    }
    return samples;
}

// The spacing must be no shorter than the 4 ms burst, because the buffer holds `count` spacings
// and the last burst has to fit into the last of them.
Pcm clicks(int count, double spacing) {
    Pcm samples(framesOf(spacing * count));
    const std::size_t burst = framesOf(0.004);
    for (int click = 0; click < count; ++click) {
        const std::size_t start = framesOf(spacing * click);
        for (std::size_t i = 0; i < burst; ++i) {
            const double t = static_cast<double>(i);
            const double rise = std::sin(std::numbers::pi * t / static_cast<double>(burst));
            samples[start + i] =
                sampleOf(amplitudeOf(-6) * rise * std::sin(2 * std::numbers::pi * 2000 * t / kRate));
        }
    }
    return samples;
}

Pcm silence(double seconds) {
    return Pcm(framesOf(seconds));
}

Pcm operator+(Pcm first, const Pcm& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::optional<double> toneLevel(PcmView samples, double hertz) {
    const double amplitude = amplitudeAt(samples, hertz);
    if (amplitude <= 0) return std::nullopt;
    return dBFSOf(amplitude);
}

std::optional<Stretch> findTone(PcmView samples, double hertz, double floor, double atLeast) {
    const std::vector<double> levels = envelope(samples, hertz);
    // The default 0.1 s makes 4800 / 240 = 20 windows, which together span 19 * 240 + 480 = 5040
    // frames, or 105 ms.
    const auto enough = static_cast<std::size_t>(atLeast * kRate / static_cast<double>(kStep));
    std::optional<Stretch> found;
    for (std::size_t at = 0; at < levels.size();) {
        std::size_t end = at;
        while (end < levels.size() && levels[end] >= floor)
            ++end;
        // One window is the least even when atLeast is 0; otherwise an empty run would count, and
        // end - 1 could wrap around.
        if (end - at >= std::max<std::size_t>(enough, 1)) {
            if (!found) found = Stretch{at * kStep, 0};
            // Later stretches move only the end, so quieter gaps between them lie within the
            // result.
            found->end = (end - 1) * kStep + kWindow;
        }
        at = end + 1;
    }
    return found;
}

std::optional<std::size_t> firstHeard(PcmView samples, double hertz) {
    const std::optional<Stretch> heard = findTone(samples, hertz);
    if (!heard) return std::nullopt;
    return heard->begin;
}

Holes findHoles(PcmView samples, double hertz) {
    Holes holes;
    const std::vector<double> levels = envelope(samples, hertz);
    holes.median = median(levels);
    holes.lowest = holes.median;
    std::vector<bool> disturbed(levels.size());
    for (std::size_t window = 0; window < levels.size(); ++window) {
        holes.lowest = std::min(holes.lowest, levels[window]);
        holes.highest = std::max(holes.highest, levels[window] - holes.median);
        disturbed[window] = std::abs(levels[window] - holes.median) > 3;
    }

    const std::size_t shortest = framesOf(0.001);
    for (std::size_t at = 0; at < samples.size();) {
        std::size_t end = at;
        while (end < samples.size() && samples[end] == 0)
            ++end;
        if (end - at >= shortest) {
            ++holes.silentRuns;
            holes.longestSilence =
                std::max(holes.longestSilence, millisecondsOf(static_cast<double>(end - at)));
            // A silence of 1 ms hardly moves the level of a 10 ms window, so windows are marked by
            // position as well. A run from frame 1000 to 1060 marks window 4, which starts at 960,
            // but not window 5 at 1200.
            for (std::size_t window = at / kStep; window * kStep < end && window < disturbed.size(); ++window)
                disturbed[window] = true;
        }
        at = end + 1;
    }

    // Stretches closer than 20 ms are one.
    constexpr std::size_t kJoined = framesOf(0.020) / kStep;
    std::optional<std::size_t> lastDisturbed;
    for (std::size_t window = 0; window < disturbed.size(); ++window) {
        if (!disturbed[window]) continue;
        // kJoined is 960 / 240 = 4 windows: disturbed windows 10 and 14 make one hole, 10 and 15
        // make two.
        if (!lastDisturbed || window - *lastDisturbed > kJoined) {
            ++holes.count;
            holes.starts.push_back(window * kStep);
        }
        lastDisturbed = window;
    }
    return holes;
}

std::vector<Click> clickDelays(PcmView sent, PcmView heard, double spacing) {
    const std::size_t span = framesOf(spacing);
    const auto onset = [](PcmView samples, double threshold) -> std::optional<std::size_t> {
        const auto loud =
            std::ranges::find_if(samples, [&](std::int16_t s) { return std::abs(s) >= threshold; });
        if (loud == samples.end()) return std::nullopt;
        return static_cast<std::size_t>(loud - samples.begin());
    };
    const double clickFloor = amplitudeOf(-30);
    std::vector<Click> delays;
    for (std::size_t at = 0; at < sent.size();) {
        const std::optional<std::size_t> said = onset(sent.subspan(at), clickFloor);
        if (!said) break;
        const std::size_t click = at + *said;
        if (click >= heard.size()) break;
        // Stopping at nine tenths of the spacing keeps the next click from passing for a late
        // arrival of this one; at 0.507 s that allows about 456 ms. The check before it keeps the
        // window from being empty, which ranges::max requires.
        const PcmView window = heard.subspan(click, std::min(span * 9 / 10, heard.size() - click));
        const int peak = std::abs(std::ranges::max(window, {}, [](std::int16_t s) { return std::abs(s); }));
        Click& each = delays.emplace_back(Click{.sent = click});
        if (peak >= clickFloor) {
            // The threshold follows the click's own peak, so one that arrives quieter is still
            // found near its start.
            if (const auto arrived = onset(window, peak / 4.0))
                each.delay = millisecondsOf(static_cast<double>(*arrived));
        }
        // Half a spacing on lies past the rest of this burst and before the next.
        at = click + span / 2;
    }
    return delays;
}

std::optional<std::size_t> fadeAfter(PcmView samples, std::size_t from) {
    std::optional<std::size_t> lastLoud;
    for (std::size_t at = from; at + kWindow <= samples.size(); at += kStep) {
        if (rmsLevel(samples.subspan(at, kWindow)) >= kSilenceFloor) lastLoud = at + kWindow;
    }
    // The sound counts as gone only when at least 100 ms follow the last loud window.
    if (lastLoud && *lastLoud + framesOf(0.1) > samples.size()) return std::nullopt;
    return lastLoud.value_or(from) - from;
}

std::optional<double> loudest(PcmView samples) {
    const std::size_t span = framesOf(0.1);
    std::optional<double> level;
    for (std::size_t at = 0; at + span <= samples.size(); at += span) {
        const double here = rmsLevel(samples.subspan(at, span));
        // Silent blocks read -inf and are passed over. A tail shorter than 100 ms is not measured.
        if (std::isfinite(here)) level = std::max(level.value_or(here), here);
    }
    return level;
}

}  // namespace moonharbor::bench
