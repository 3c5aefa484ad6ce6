// Two real clients, A and B, each in a real window of its own and with a speaker and a microphone of the
// bench's own sound server, seated as the two wolves of one six-seat room of the real dev server, whose
// nights are long enough for them to talk at length. It is what the sound check measures.
#pragma once

#include <chrono>
#include <memory>

#include "RealWindow.h"
#include "SoundLab.h"
#include "SoundServer.h"
#include "Transcript.h"
#include "support/engine/TempDir.h"

namespace moonharbor::bench {

class SoundRoom {
public:
    /// Seconds of the night's actions, in which the wolves talk.
    static constexpr int kNightSeconds = 100;

    /// Both are logged in and have tapped the six-seat card, and are matching. Neither has a microphone yet.
    explicit SoundRoom(SoundSetup setup = {});

    SoundServer& sound() { return *sound_; }

    /// What the lab adds, as measured before the clients came.
    const LabDelays& lab() const { return lab_; }
    Transcript& log(Seat seat) { return client(seat).log; }

    /// Holds the talk button down, or lets it go.
    void press(Seat seat) const;
    void release(Seat seat) const;

    /// What the client's window shows.
    engine::Bitmap capture(Seat seat) const;

    /// Waits for the first night's actions, and answers when they end.
    std::chrono::steady_clock::time_point awaitNight();

    /// The sound library that the client took, which tells its backend.
    std::string libraryOf(Seat seat) const;

private:
    struct Client {
        Client(const SoundServer& sound, Seat seat, const std::string& descriptor);

        test::TempDir data;
        RealWindow window{true};
        Transcript log;
    };

    Client& client(Seat seat) { return seat == Seat::A ? a_ : b_; }
    const Client& client(Seat seat) const { return seat == Seat::A ? a_ : b_; }

    std::unique_ptr<SoundServer> sound_;
    LabDelays lab_;
    test::TempDir accounts_;
    Transcript server_;
    std::string descriptor_;
    Client a_;
    Client b_;
};

}  // namespace moonharbor::bench
