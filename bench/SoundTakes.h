// What the sound check's rows share: the talkers' tones and names, and waiting for a tone to be heard.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Recording.h"
#include "SoundServer.h"

namespace moonharbor::bench {

using Clock = std::chrono::steady_clock;

inline constexpr double kSpoken = -9;  // dBFS, every tone
inline constexpr std::array kSeats{Seat::A, Seat::B};

/// Primes, so that the two tones share no harmonics and neither's period is a whole number of frames.
constexpr double hertzOf(Seat talker) {
    return talker == Seat::A ? 997 : 1511;
}

constexpr Seat otherThan(Seat seat) {
    return seat == Seat::A ? Seat::B : Seat::A;
}

constexpr std::size_t indexOf(Seat seat) {
    return seat == Seat::A ? 0 : 1;
}

std::string fromTo(Seat talker);

void pause(double seconds);

std::string levelText(std::optional<double> level, int decimals = 1);
bool isSilent(std::optional<double> level);
std::string secondsText(Clock::duration duration);

/// A count of underruns after `words`, or that the server cannot tell them.
std::string underrunText(std::optional<int> underruns, std::string_view words = "");

/// Talk through a restart of the sound server, which forgets it: it is kept again after.
Pcm longTone(Seat talker);

/// When each talker's tone first sounds in the other's speaker from that frame on, by seat, until every one
/// of `talkers` is heard or `until`.
using Heard = std::array<std::optional<Clock::time_point>, 2>;
Heard awaitHeard(const Recording& recording, std::size_t from, std::span<const Seat> talkers,
                 Clock::time_point until);

}  // namespace moonharbor::bench
