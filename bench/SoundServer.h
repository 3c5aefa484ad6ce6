// A PulseAudio daemon of the bench's own, in a folder of its own, for two clients A and B.
//
// Each client's speaker and microphone are channels of one six-channel null sink, the lab: channel 0 is what
// A's microphone hears, 1 what B's does, 2 and 3 what A's speaker plays, 4 and 5 what B's does. A signal is
// played into a microphone's channel from the daemon's sample cache, so no process of the bench's feeds it in
// real time. One recording of the lab's monitor then holds, frame for frame, what went into a microphone and
// what came out of the other client's speaker: a delay between the two is measured on the daemon's one clock,
// and nothing that the bench's own processes do can add to it or hide it. The path is bit-exact: every device
// runs at 48 kHz in 16 bits at full volume, as the client opens its own.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Process.h"
#include "Signal.h"
#include "support/engine/TempDir.h"

namespace moonharbor::bench {

enum class Seat { A, B };

inline constexpr int kLabChannels = 6;

constexpr int fedChannel(Seat seat) {
    return seat == Seat::A ? 0 : 1;
}

/// The left one of its speaker's two.
constexpr int heardChannel(Seat seat) {
    return seat == Seat::A ? 2 : 4;
}

class SoundServer {
public:
    /// Starts it with both speakers, and with the microphones that `plugged` names.
    explicit SoundServer(std::set<Seat> plugged);
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;
    ~SoundServer();

    /// What a client must have to play to its speaker and record from its microphone, as SDL does through
    /// PulseAudio, with its playback stream named by streamName().
    Environment clientEnvironment(Seat seat) const;

    /// What PulseAudio's own utilities need to reach it, through a socket of their own.
    Environment utilityEnvironment() const;

    static std::string streamName(Seat seat);

    /// The name of its microphone, whether plugged or not.
    static std::string microphoneName(Seat seat);

    void plug(Seat microphone);

    /// Kills it at once, as a crash would.
    void kill();

    /// Starts it again with the same devices, for the bench's utilities only: its cache is empty.
    void start();

    /// Lets the clients in, and answers when. Until something records the lab, the null sink renders its
    /// first two seconds in one block, so a recording must run before the clients find a device that a real
    /// one would not be.
    std::chrono::steady_clock::time_point openToClients() const;

    /// Puts a signal in the daemon's cache.
    void keep(const std::string& name, const Pcm& samples) const;

    /// Plays a kept signal into the microphone of that seat, plugged or not.
    void play(const std::string& name, Seat microphone) const;

    /// The log's length so far, to count from.
    std::size_t logMark() const;

    /// The underruns of that client's playback stream that the daemon has logged since the mark.
    int underrunsSince(std::size_t mark, Seat client) const;

    /// Whether the client has a playback stream open on the daemon.
    bool hasPlaybackStream(Seat client) const;

private:
    /// For it to load as it starts, so that it takes clients with every device in place.
    std::string devices() const;
    std::string pactl(std::initializer_list<std::string_view> words) const;
    std::string logFile() const;

    test::TempDir folder_;
    std::set<Seat> plugged_;
    std::unique_ptr<Process> daemon_;
    int starts_ = 0;
};

}  // namespace moonharbor::bench
