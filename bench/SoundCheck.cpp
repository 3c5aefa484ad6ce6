#include "SoundCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "Figures.h"
#include "Load.h"
#include "Recording.h"
#include "SoundRoom.h"
#include "Table.h"
#include "engine/base/Contract.h"
#include "support/engine/Screenshot.h"

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kSpoken = -9;  // dBFS, every tone
constexpr int kClicks = 6;
// Not a whole number of the codec's 20 ms frames, nor of a device's 10 ms, so that the clicks fall on six
// different moments of them.
constexpr double kClickSpacing = 0.507;
constexpr double kHeld = 20;  // seconds of tone held talking, under each load

constexpr std::array kSeats{Seat::A, Seat::B};

/// Primes, so that the two tones share no harmonics and neither's period is a whole number of frames.
double hertzOf(Seat talker) {
    return talker == Seat::A ? 997 : 1511;
}

Seat otherThan(Seat seat) {
    return seat == Seat::A ? Seat::B : Seat::A;
}

std::size_t indexOf(Seat seat) {
    return seat == Seat::A ? 0 : 1;
}

std::string nameOf(Seat seat) {
    return seat == Seat::A ? "A" : "B";
}

std::string fromTo(Seat talker) {
    return fmt::format("{} to {}", nameOf(talker), nameOf(otherThan(talker)));
}

void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string levelText(std::optional<double> level, int decimals = 1) {
    return level && std::isfinite(*level) ? fmt::format("{:.{}f} dBFS", *level, decimals) : "silent";
}

bool isSilent(std::optional<double> level) {
    return !level || *level <= -60;
}

/// Talk through a restart of the sound server, which forgets it: it is kept again after.
Pcm longTone(Seat talker) {
    return tone(hertzOf(talker), 14, kSpoken);
}

PcmView between(const Pcm& samples, std::size_t begin, std::size_t end) {
    begin = std::min(begin, samples.size());
    return PcmView(samples).subspan(begin, std::min(end, samples.size()) - begin);
}

/// One moment of the recording, by its frames, and the channels of one talker and his listener in it.
struct Take {
    Take(const Recording& recording, std::size_t from, Seat talker)
        : fed(recording.channel(fedChannel(talker), from, recording.frames())),
          heard(recording.channel(heardChannel(otherThan(talker)), from, recording.frames())),
          own(recording.channel(heardChannel(talker), from, recording.frames())) {}

    Pcm fed;    // what his microphone heard
    Pcm heard;  // what the other's speaker played
    Pcm own;    // what his own speaker played
};

/// When each talker was first heard again, by the index of his seat.
using HeardAgain = std::array<std::optional<Clock::time_point>, 2>;

class Check {
public:
    Check() {
        for (const Seat talker : kSeats) {
            const double hertz = hertzOf(talker);
            // The silence first, as a stream that the server starts may lose its first milliseconds.
            sound().keep("probe" + nameOf(talker), silence(0.1) + clicks(kClicks, kClickSpacing) +
                                                       silence(0.25) + tone(hertz, 2.5, kSpoken));
            sound().keep("held" + nameOf(talker), tone(hertz, kHeld + 0.5, kSpoken));
            sound().keep("long" + nameOf(talker), longTone(talker));
        }
        recording_ = std::make_unique<Recording>(sound());
    }

    void run() {
        matchingMusic();
        const Clock::time_point nightEnds = room_.awaitNight();
        pressWithoutMicrophone();
        sound().plug(Seat::A);
        for (const Seat talker : kSeats)
            probe(talker);
        holdUnder(std::nullopt);
        holdUnder(Load::Kind::Busy);
        holdUnder(Load::Kind::Streaming);
        restartWhileTalking(nightEnds);
        musicAfterRestart();
    }

private:
    SoundServer& sound() { return room_.sound(); }

    /// Matching plays music while it waits, with nothing else going on.
    void matchingMusic() {
        pause(1);
        const std::size_t mark = sound().logMark();
        const std::size_t from = recording_->frames();
        pause(10);
        for (const Seat seat : kSeats) {
            const int underruns = sound().underrunsSince(mark, seat);
            const Pcm played = recording_->channel(heardChannel(seat), from, recording_->frames());
            const std::optional<double> music = loudest(played);
            printRow(fmt::format("{}'s playback underruns in 10 s of matching's music", nameOf(seat)),
                     std::to_string(underruns),
                     isSilent(music) ? "no music heard" : "music " + levelText(music), "0",
                     verdictOn(underruns, 0));
        }
    }

    void pressWithoutMicrophone() {
        room_.press(Seat::A);
        pause(1);
        const engine::Bitmap screen = room_.capture(Seat::A);
        room_.release(Seat::A);
        const std::string name = "sound-no-microphone";
        test::Screenshot{.bitmap = screen}.save(name);
        const bool shown = room_.log(Seat::A).said("没有找到麦克风");
        const bool logged = room_.log(Seat::A).said("no microphone");
        printRow("A presses to talk without a microphone: a notice on the screen",
                 shown ? "shown" : "not shown", !shown && logged ? "only logged" : "", "shown",
                 verdictOn(shown));
        fmt::print("    A's screen a second into that press: {}screens/{}.png\n", test::programFolder(),
                   name);
    }

    /// Clicks for the delay, then a steady tone for the level, let go while it still sounds.
    void probe(Seat talker) {
        room_.press(talker);
        const Clock::time_point pressed = Clock::now();
        pause(0.4);
        const std::size_t from = recording_->frames();
        sound().play("probe" + nameOf(talker), talker);
        pause(0.1 + kClicks * kClickSpacing + 0.25 + 1.5);
        room_.release(talker);
        const Clock::time_point released = Clock::now();
        pause(1.25);
        const Take take(*recording_, from, talker);
        const std::size_t release = recording_->frameAt(released) - from;

        const std::optional<Stretch> said = findTone(take.fed, hertzOf(talker));
        if (!said || said->begin + framesOf(0.5) >= release) fail("the sound server did not play the probe");
        const std::size_t steady = said->begin + framesOf(0.3);
        const auto levelIn = toneLevel(between(take.fed, steady, release), hertzOf(talker)).value_or(0);
        const auto levelOut = toneLevel(between(take.heard, steady, release), hertzOf(talker));
        const std::string spoken = fmt::format("{}: a {:.2f} dBFS tone is heard at", fromTo(talker), levelIn);
        printRow(spoken, levelText(levelOut, 2),
                 levelOut ? fmt::format("{:+.2f} dB", *levelOut - levelIn) : "", "±1.5 dB",
                 verdictOn(levelOut && std::abs(*levelOut - levelIn) <= 1.5));

        printDelays(talker,
                    clickDelays(between(take.fed, 0, said->begin), between(take.heard, 0, said->begin),
                                kClickSpacing),
                    from, pressed);

        const auto self = toneLevel(between(take.own, steady, release), hertzOf(talker));
        printRow(fmt::format("{}'s own speaker while {} talks, that voice", nameOf(talker), nameOf(talker)),
                 levelText(self), "", "-60 dBFS", verdictOn(isSilent(self)));

        const std::optional<std::size_t> fade = fadeAfter(take.heard, release);
        printRow(fmt::format("{}: sound after the release, until under -60 dBFS", fromTo(talker)),
                 fade ? fmt::format("{:.0f} ms", millisecondsOf(static_cast<double>(*fade))) : "still sounds",
                 "", "", "");
    }

    /// Mouth to ear, with the clicks that never arrived by when they were said.
    void printDelays(Seat talker, const std::vector<Click>& clicks, std::size_t from,
                     Clock::time_point pressed) const {
        Samples delays;
        std::vector<std::string> lost;
        for (const Click& click : clicks) {
            if (click.delay) {
                delays.add(*click.delay);
            } else {
                const auto after = recording_->timeOf(from + click.sent) - pressed;
                lost.push_back(fmt::format("{:.2f} s", std::chrono::duration<double>(after).count()));
            }
        }
        if (delays.count() == 0) {
            printRow(fmt::format("{}: mouth to ear, median of {} clicks", fromTo(talker), kClicks),
                     "not heard", "", "100 ms", verdictOn(false));
        } else {
            printRow(fmt::format("{}: mouth to ear, median of {} clicks", fromTo(talker), delays.count()),
                     fmt::format("{:.0f} ms", delays.median()),
                     fmt::format("{:.0f} to {:.0f} ms", delays.percentile(0), delays.percentile(100)),
                     "100 ms", verdictOn(delays.median(), 100));
        }
        if (!lost.empty())
            fmt::print("    not heard: the clicks {} after the press\n", fmt::join(lost, ", "));
        if (std::ssize(clicks) < kClicks)
            fmt::print("    the microphone's feed lost {} of the clicks\n", kClicks - std::ssize(clicks));
    }

    /// Both talk at once, each his own tone, held for the whole of it.
    void holdUnder(std::optional<Load::Kind> kind) {
        const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 4);
        std::optional<Load> load;
        if (kind) {
            load.emplace(*kind, cores);
            pause(1);
        }
        const std::size_t mark = sound().logMark();
        const double machineBefore = machineCpuSeconds();
        const Stopwatch held;
        for (const Seat talker : kSeats)
            room_.press(talker);
        pause(0.4);
        const std::size_t from = recording_->frames();
        for (const Seat talker : kSeats)
            sound().play("held" + nameOf(talker), talker);
        pause(kHeld + 0.5 + 0.2);
        for (const Seat talker : kSeats)
            room_.release(talker);
        const double busyCores = (machineCpuSeconds() - machineBefore) / held.seconds();
        load.reset();

        const std::string machine =
            kind ? fmt::format("{} cores in {}", cores, Load::nameOf(*kind)) : std::string("no load added");
        for (const Seat talker : kSeats) {
            const Take take(*recording_, from, talker);
            const std::optional<Stretch> said = findTone(take.fed, hertzOf(talker));
            if (!said || said->end - said->begin <= framesOf(kHeld))
                fail("the sound server did not play the tone");
            // From when the jitter buffer has filled to before the last window, which holds the tone's end.
            const std::size_t begin = said->begin + framesOf(0.5);
            const std::size_t end = said->end - framesOf(0.05);
            const Holes fed = findHoles(between(take.fed, begin, end), hertzOf(talker));
            const Holes heard = findHoles(between(take.heard, begin, end), hertzOf(talker));
            const auto self = toneLevel(between(take.own, begin, end), hertzOf(talker));
            const Seat listener = otherThan(talker);
            printRow(fmt::format("{}: holes in {:.0f} s of tone, {}", fromTo(talker), kHeld, machine),
                     std::to_string(heard.count), fmt::format("{} silent", heard.silentRuns), "0",
                     fed.count > 0 ? "the feed broke: not counted" : verdictOn(heard.count, 0));
            fmt::print(
                "    longest silence {:.1f} ms; tone {}, lowest {}, loudest {:+.1f} dB; {}'s underruns {}; "
                "{}'s own voice {}; busy cores {:.1f} of {}\n",
                heard.longestSilence, levelText(heard.median, 2), levelText(heard.lowest), heard.highest,
                nameOf(listener), sound().underrunsSince(mark, listener), nameOf(talker), levelText(self),
                busyCores, std::thread::hardware_concurrency());
        }
    }

    /// Both talk when the sound server dies; it starts again at once, and both go on holding the button.
    void restartWhileTalking(Clock::time_point nightEnds) {
        for (const Seat talker : kSeats)
            room_.press(talker);
        pause(0.3);
        for (const Seat talker : kSeats)
            sound().play("long" + nameOf(talker), talker);
        pause(1.5);
        recording_.reset();
        sound().kill();
        sound().start();
        recording_ = std::make_unique<Recording>(sound());
        recording_->awaitFrame(0);
        const Clock::time_point restarted = sound().openToClients();
        for (const Seat talker : kSeats) {
            sound().keep("long" + nameOf(talker), longTone(talker));
            sound().play("long" + nameOf(talker), talker);
        }

        // Until both hear again, or the night is nearly over.
        const HeardAgain heardAgain = awaitHeardAgain(std::min(restarted + 12s, nightEnds - 1500ms));
        const double waited = std::chrono::duration<double>(Clock::now() - restarted).count();
        for (const Seat talker : kSeats)
            room_.release(talker);

        for (const Seat talker : kSeats) {
            const auto& again = heardAgain[indexOf(talker)];
            const Seat listener = otherThan(talker);
            printRow(fmt::format("{} hears {} again after the sound server restarts", nameOf(listener),
                                 nameOf(talker)),
                     again
                         ? fmt::format("{:.2f} s", std::chrono::duration<double>(*again - restarted).count())
                         : "never",
                     again ? "" : fmt::format("in {:.1f} s", waited), "3 s",
                     verdictOn(again && *again - restarted <= 3s));
        }
        printFedAgain(restarted);
    }

    /// When each talker is heard by the other, or never if not by `until`. A loop of its own: clang-tidy's
    /// optional check grows costly, and unsteadily so, where code with more optionals follows a loop over
    /// them.
    HeardAgain awaitHeardAgain(Clock::time_point until) const {
        HeardAgain heardAgain;
        std::size_t scanned = 0;  // frames in which neither was heard, but for the last few
        while (Clock::now() < until && !(heardAgain[0] && heardAgain[1])) {
            pause(0.25);
            const std::size_t frames = recording_->frames();
            for (const Seat talker : kSeats) {
                auto& again = heardAgain[indexOf(talker)];
                const Pcm heard = recording_->channel(heardChannel(otherThan(talker)), scanned, frames);
                if (const auto frame = firstHeard(heard, hertzOf(talker)); frame && !again)
                    again = recording_->timeOf(scanned + *frame);
            }
            // A stretch that has only begun is found whole the next time.
            scanned = std::max(scanned, frames - std::min(frames, framesOf(0.2)));
        }
        return heardAgain;
    }

    /// Counted from the server's return, the figures of the restart hold this much of the bench's own.
    void printFedAgain(Clock::time_point restarted) {
        for (const Seat seat : kSeats) {
            const Pcm fed = recording_->channel(fedChannel(seat), 0, recording_->frames());
            const std::optional<std::size_t> fedAgain = firstHeard(fed, hertzOf(seat));
            fmt::print(
                "    {}'s microphone fed again {}; {}'s playback stream on the restarted server: {}; its "
                "client {}\n",
                nameOf(seat),
                fedAgain
                    ? fmt::format(
                          "{:.2f} s after the server's return",
                          std::chrono::duration<double>(recording_->timeOf(*fedAgain) - restarted).count())
                    : "never",
                nameOf(seat), sound().hasPlaybackStream(seat) ? "open" : "none",
                room_.log(seat).hasEnded() ? "has ended" : "runs");
        }
    }

    /// The night's music for the wolves, once the witch's turn comes.
    void musicAfterRestart() {
        for (const Seat seat : kSeats) {
            if (!room_.log(seat).hasEnded())
                room_.log(seat).awaitLine("GC_ROOM_GAME_STATE\twitch_use_antidote", 30s);
        }
        pause(1);
        const std::size_t mark = sound().logMark();
        const std::size_t from = recording_->frames();
        pause(5);
        for (const Seat seat : kSeats) {
            const auto music = loudest(recording_->channel(heardChannel(seat), from, recording_->frames()));
            std::string underruns = "client ended";
            if (!room_.log(seat).hasEnded()) {
                underruns = sound().hasPlaybackStream(seat)
                                ? fmt::format("{} underruns", sound().underrunsSince(mark, seat))
                                : "no stream";
            }
            printRow(fmt::format("{}'s music after the restart, 5 s of the night's", nameOf(seat)),
                     isSilent(music) ? "none" : levelText(music), underruns, "plays",
                     verdictOn(!isSilent(music)));
        }
    }

    SoundRoom room_;
    std::unique_ptr<Recording> recording_;
};

}  // namespace

void printSoundCheck() {
    Check().run();
}

}  // namespace moonharbor::bench
