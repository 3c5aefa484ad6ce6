// Moves each client's streams to its own seat's devices as they appear, through the server's PulseAudio
// interface, which PipeWire's PulseAudio server has as well: a client that names no device of its own (SDL's
// PipeWire backend opens the defaults only) still plays to its speaker and records its microphone.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Process.h"

namespace moonharbor::bench {

/// A playback or recording stream, and the device it is on.
struct SoundStream {
    bool playback = true;
    int index = 0;
    std::string application;  // the name that its client gives itself
    std::string media;        // its own
    std::string device;
};

/// Every stream of every client that the server has.
std::vector<SoundStream> listStreams(const Environment& utilities);

class SoundRouter {
public:
    /// Where a client's streams belong, by the client's name: its speaker and microphone; none for a client
    /// of no seat.
    struct Place {
        std::string speaker;
        std::string microphone;
    };
    using Placing = std::function<std::optional<Place>(const std::string& application)>;

    /// Watches the server until it or this ends.
    SoundRouter(Environment utilities, Placing placing);
    SoundRouter(const SoundRouter&) = delete;
    SoundRouter& operator=(const SoundRouter&) = delete;
    ~SoundRouter();

    /// Moves what is not where it belongs now, as on every change of the server's streams and devices.
    void route();

    /// The streams moved so far.
    int moves() const;

private:
    void watch();

    Environment utilities_;
    Placing placing_;
    Process events_;
    mutable std::mutex mutex_;
    int moves_ = 0;
    std::thread watcher_;
};

}  // namespace moonharbor::bench
