/*
 * Words the rows' figures and times the first sound of each talker's tone in the other's speaker.
 * The text helpers turn a missing measurement into a word instead of a number. awaitHeard() polls
 * a recording that is still growing and sleeps through pause() before each pass.
 */
#include "SoundTakes.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <fmt/core.h>

namespace moonharbor::bench {

std::string fromTo(Seat talker) {
    return fmt::format("{} to {}", letterOf(talker), letterOf(otherThan(talker)));
}

void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string levelText(std::optional<double> level, int decimals) {
    return level && std::isfinite(*level) ? fmt::format("{:.{}f} dBFS", *level, decimals) : "silent";
}

// No level counts as silence, and so does exactly -60.
bool isSilent(std::optional<double> level) {
    return !level || *level <= -60;
}

std::string secondsText(Clock::duration duration) {
    return fmt::format("{:.2f} s", std::chrono::duration<double>(duration).count());
}

std::string underrunText(std::optional<int> underruns, std::string_view words) {
    return underruns ? fmt::format("{}{}", words, *underruns) : "not counted";
}

Pcm longTone(Seat talker) {
    return tone(hertzOf(talker), 14, kSpoken);
}

Heard awaitHeard(const Recording& recording, std::size_t from, std::span<const Seat> talkers,
                 Clock::time_point until) {
    Heard heard;
    // Only the talkers asked for are awaited; at the deadline, those not heard stay empty.
    const auto everyone = [&] {
        return std::ranges::all_of(talkers, [&](Seat talker) { return heard[indexOf(talker)].has_value(); });
    };
    // With `from` at 0 and 1.00 s recorded, the next pass starts at 0.80 s; it never moves back
    // before `from`.
    std::size_t scanned = from;  // frames in which none was heard, but for the last few
    while (Clock::now() < until && !everyone()) {
        pause(0.25);
        const std::size_t frames = recording.frames();
        for (const Seat talker : talkers) {
            auto& first = heard[indexOf(talker)];
            const Pcm played = recording.channel(heardChannel(otherThan(talker)), scanned, frames);
            // Later passes search a heard talker's channel again, so the first time found is kept.
            if (const auto frame = firstHeard(played, hertzOf(talker)); frame && !first)
                first = recording.timeOf(scanned + *frame);
        }
        // A stretch that has only begun is found whole the next time.
        scanned = std::max(scanned, frames - std::min(frames, framesOf(0.2)));
    }
    return heard;
}

}  // namespace moonharbor::bench
