// A sound server of the bench's own, in a folder of its own, for two clients A and B: PulseAudio, or PipeWire
// with its PulseAudio server, which the client reaches through either of SDL's backends.
//
// Each client's speaker and microphone are channels of one eight-channel null sink, the lab: channel 0 is
// what A's microphone is fed, 1 what B's is, 2 and 3 what A's speaker plays, 4 and 5 what B's does, and on
// PipeWire 6 and 7 what A's and B's microphones give a client. A signal is played into a microphone's feed
// from the server's sample cache, so no process of the bench's feeds it in real time. One recording of the
// lab's monitor then holds, frame for frame, what went into a microphone and what came out of the other
// client's speaker: a delay between the two is measured on the server's one clock, and nothing that the
// bench's own processes do can add to it or hide it. Every device runs at 48 kHz, as the client opens its
// own, at full volume.
//
// Both servers start with no microphone at all, the default output being A's speaker, so that the default
// source is that speaker's monitor, as on a desktop with speakers only. On SDL's PulseAudio backend
// PULSE_SINK names each client's speaker and PULSE_SOURCE B's microphone; what no variable names (A's
// microphone, and every stream of SDL's PipeWire backend, which opens the defaults only) is moved to its
// seat's device as it appears, which the restart's figures include.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Process.h"
#include "Signal.h"
#include "SoundRouter.h"

namespace moonharbor::bench {

enum class Seat { A, B };

inline constexpr int kLabChannels = 8;

constexpr int fedChannel(Seat seat) {
    return seat == Seat::A ? 0 : 1;
}

/// The left one of its speaker's two.
constexpr int heardChannel(Seat seat) {
    return seat == Seat::A ? 2 : 4;
}

/// What the microphone gives, where the lab can tell it apart from its feed.
constexpr int microphoneChannel(Seat seat) {
    return seat == Seat::A ? 6 : 7;
}

/// The server, and which of SDL's backends the clients take to it.
struct SoundSetup {
    enum class Server { PulseAudio, PipeWire };
    enum class Backend { PulseAudio, PipeWire };
    Server server = Server::PulseAudio;
    Backend backend = Backend::PulseAudio;

    /// "PulseAudio", "PipeWire, SDL's pulseaudio backend", and so on.
    std::string name() const;
};

class SoundServer {
public:
    /// Started, with both speakers and no microphone, and open to clients.

    SoundServer() = default;
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;
    virtual ~SoundServer() = default;

    /// What a client must have to play to its speaker and record from its microphone, its streams and
    /// itself named by streamName().
    virtual Environment clientEnvironment(Seat seat) const = 0;

    /// What the utilities need to reach it, through a socket of the bench's own.
    virtual Environment utilityEnvironment() const = 0;

    /// The shortest blocks that the lab's recorder asks for, which set when each piece of it arrives.
    virtual std::chrono::milliseconds recordingLatency() const = 0;

    static std::string streamName(Seat seat);
    static std::string speakerName(Seat seat);

    /// The name of its microphone, whether plugged or not.
    static std::string microphoneName(Seat seat);

    virtual void plug(Seat microphone) = 0;
    virtual void unplug(Seat microphone) = 0;

    /// Feeds that seat's speaker from its microphone's feed too, for timing the lab's own paths, or stops.
    virtual void wireFeedToSpeaker(Seat seat, bool wired) = 0;

    /// Kills it at once, as a crash would, and closes the clients' way in.
    virtual void kill() = 0;

    /// Starts it again with the same devices and signals, for the bench's utilities only.
    virtual void start() = 0;

    /// Lets the clients in, and answers when. Until something records the lab, the null sink may render its
    /// first seconds in one block, so a recording must run before the clients find a device that a real one
    /// would not be.
    virtual std::chrono::steady_clock::time_point openToClients() const = 0;

    /// Puts a signal in the server's cache, which has it again after a restart.
    void keep(const std::string& name, const Pcm& samples);

    /// Plays a kept signal into the microphone of that seat, plugged or not.
    void play(const std::string& name, Seat microphone) const;

    /// Mutes every signal that still plays: neither server's utilities can end what plays from the cache.
    void hush() const;

    /// Plays it into that seat's speaker, as the room's sound would.
    void playInSpeaker(const std::string& name, Seat speaker) const;

    /// Where its underruns are counted from.
    virtual std::size_t logMark() const = 0;

    /// The underruns of that client's playback stream since the mark; none where the server cannot tell.
    virtual std::optional<int> underrunsSince(std::size_t mark, Seat client) const = 0;

    /// Whether the client has a playback stream, or a recording one, open on the server.
    bool hasPlaybackStream(Seat client) const { return hasStream(client, true); }
    bool hasRecordingStream(Seat client) const { return hasStream(client, false); }

    /// The source that a client takes when it names none.
    std::string defaultSource() const;

    /// The sound libraries that the client loaded: libpulse, libpipewire, or both, or none.
    static std::string libraryOf(pid_t client);

protected:
    /// A folder of the server's own, which its utilities' and the clients' sockets are named in.
    virtual std::string utilityFolder() const = 0;

    std::string pactl(std::initializer_list<std::string_view> words) const;
    bool hasStream(Seat client, bool playback) const;

    /// Puts what keep() kept in the cache of the server that has just started.
    void keepAgain() const;

    /// Moves the clients' streams to their seats' devices from now until stopRouting(), while it runs.
    void startRouting();
    void stopRouting();

private:
    void playInto(const std::string& name, const std::string& sink) const;
    void upload(const std::string& name) const;

    std::unique_ptr<SoundRouter> router_;
    std::set<std::string> kept_;
    mutable int uploads_ = 0;
};

/// Started, with both speakers and no microphone, and open to clients.
std::unique_ptr<SoundServer> startSoundServer(SoundSetup setup);

/// Mono, 16 bits, 48 kHz, as the server reads it for its cache.
std::string waveOf(const Pcm& samples);

/// A log's length so far, to count from.
std::size_t logSize(const std::string& file);

/// The lines of a log after that mark that hold `words`.
int linesSince(const std::string& file, std::size_t mark, std::string_view words);

/// The lab's channels by their PulseAudio names: aux0 to aux7.
std::string labChannelMap();

std::string letterOf(Seat seat);
std::string feedName(Seat seat);

}  // namespace moonharbor::bench
