/*
 * Takes two seats through matching, a night and a restart of the sound server, and prints a table
 * row for each figure it reads. Check first keeps its test sounds on the server, then run() goes
 * through the steps in an order that matters, since the talking has to fit into the night that
 * awaitNight() waits for. A typical step notes a frame of the recording, presses, plays and pauses
 * in real time, then cuts the channels from that frame on and measures them with the functions of
 * Signal.h. The steps share room_ and recording_.
 */
#include "SoundCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "Figures.h"
#include "Load.h"
#include "MachineWatch.h"
#include "Recording.h"
#include "SoundPresses.h"
#include "SoundRoom.h"
#include "Table.h"
#include "engine/base/Contract.h"
#include "support/engine/Screenshot.h"

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// At 507 ms apart, the six clicks begin 0, 7, 14, 1, 8 and 15 ms into a 20 ms frame, counted from
// the first.
constexpr int kClicks = 6;
// Not a whole number of the codec's 20 ms frames, nor of a device's 10 ms, so that the clicks fall on six
// different moments of them.
constexpr double kClickSpacing = 0.507;
constexpr double kHeld = 20;  // seconds of tone held talking, under each load

std::string nameOf(Seat seat) {
    return letterOf(seat);
}

// Both bounds are cut to the samples there are, so a range past the end gives an empty view.
// `begin` must not exceed `end`, as the difference is unsigned. The view points into `samples`,
// which has to outlive it.
PcmView between(const Pcm& samples, std::size_t begin, std::size_t end) {
    begin = std::min(begin, samples.size());
    return PcmView(samples).subspan(begin, std::min(end, samples.size()) - begin);
}

// The share of time comes from MachineWatch::reachOf() over the whole measured time: a reach of
// 0.4 s in 20 s prints as 2%. `seconds` must therefore be the time over which the stalls were
// gathered, and not zero.
std::string stallText(bool watched, const std::vector<MachineWatch::Stall>& stalls, double seconds) {
    if (!watched) return "the cores' stalls not watched";
    if (stalls.empty()) return "no core stalled";
    const auto longest = std::ranges::max(stalls, {}, &MachineWatch::Stall::milliseconds);
    const double reach = std::chrono::duration<double>(MachineWatch::reachOf(stalls)).count();
    const std::string times = stalls.size() == 1 ? "once" : fmt::format("{} times", stalls.size());
    return fmt::format("cores stalled {}, up to {:.1f} ms, and {:.0f}% of the time followed a stall", times,
                       longest.milliseconds(), 100 * reach / seconds);
}

/// One moment of the recording, by its frames, and the channels of one talker and his listener in it.
struct Take {
    // All three channels are cut from the same frame, so an index found in one, such as where the
    // tone begins in `fed`, marks the same moment in the others.
    Take(const Recording& recording, std::size_t from, Seat talker)
        : fed(recording.channel(fedChannel(talker), from, recording.frames())),
          heard(recording.channel(heardChannel(otherThan(talker)), from, recording.frames())),
          own(recording.channel(heardChannel(talker), from, recording.frames())) {}

    Pcm fed;    // what his microphone heard
    Pcm heard;  // what the other's speaker played
    Pcm own;    // what his own speaker played
};

class Check {
public:
    // The recording is made last, once the room's sound server exists and the sounds are kept. The
    // names put together here, such as "probe" and "held" with the seat's letter, are the ones
    // that the steps later pass to play().
    explicit Check(SoundSetup setup) : room_(setup) {
        for (const Seat talker : kSeats) {
            const double hertz = hertzOf(talker);
            // The silence first, as a stream that the server starts may lose its first milliseconds.
            sound().keep("probe" + nameOf(talker), silence(0.1) + clicks(kClicks, kClickSpacing) +
                                                       silence(0.25) + tone(hertz, 2.5, kSpoken));
            // Half a second longer than kHeld, so that holdUnder() still finds more than kHeld of
            // tone when the feed loses a little at its start.
            sound().keep("held" + nameOf(talker), tone(hertz, kHeld + 0.5, kSpoken));
            sound().keep("long" + nameOf(talker), longTone(talker));
        }
        keepRoomSound(sound());
        recording_ = std::make_unique<Recording>(sound());
    }

    // nightEnds is fixed once and handed on: restartWhileTalking() stops waiting shortly before
    // it, and musicAfterRestart() waits until after it. A step added in between takes its time
    // from the same night.
    void run() {
        printLab();
        matchingMusic();
        const Clock::time_point nightEnds = room_.awaitNight();
        pressWithOnlyASpeaker(room_, *recording_);
        microphoneArrives(room_, *recording_);
        sound().plug(Seat::B);
        // This step and restartServer() are given the pointer itself rather than the recording, so
        // they can put another recording in its place. No frame number noted before them should be
        // used after them.
        pressWhileAway(room_, recording_, nightEnds);
        for (const Seat talker : kSeats)
            probe(talker);
        holdUnder(std::nullopt);
        holdUnder(Load::Kind::Busy);
        holdUnder(Load::Kind::Streaming);
        restartWhileTalking(nightEnds);
        fmt::print("    the night ends {:.1f} s after these rows\n",
                   std::chrono::duration<double>(nightEnds - Clock::now()).count());
        musicAfterRestart(nightEnds);
    }

private:
    SoundServer& sound() { return room_.sound(); }

    /// Matching plays music while it waits, with nothing else going on.
    void matchingMusic() {
        pause(1);
        // The log mark and the frame are taken together, so the underruns and the music cover the
        // same ten seconds.
        const std::size_t mark = sound().logMark();
        const std::size_t from = recording_->frames();
        pause(10);
        for (const Seat seat : kSeats) {
            const std::optional<int> underruns = sound().underrunsSince(mark, seat);
            const Pcm played = recording_->channel(heardChannel(seat), from, recording_->frames());
            const std::optional<double> music = loudest(played);
            printRow(fmt::format("{}'s playback underruns in 10 s of matching's music", nameOf(seat)),
                     underruns ? std::to_string(*underruns) : "not counted",
                     isSilent(music) ? "no music heard" : "music " + levelText(music), "0",
                     underruns ? verdictOn(*underruns, 0) : "");
        }
    }

    /// The clients' sound libraries, which tell a backend that fell back to another, and what the lab adds.
    void printLab() const {
        fmt::print("    A's client took {}, B's {}; the lab adds: {}\n", room_.libraryOf(Seat::A),
                   room_.libraryOf(Seat::B), describe(room_.lab()));
    }

    /// Clicks for the delay, then a steady tone for the level, let go while it still sounds.
    void probe(Seat talker) {
        room_.press(talker);
        const Clock::time_point pressed = Clock::now();
        pause(0.4);
        const std::size_t from = recording_->frames();
        sound().play("probe" + nameOf(talker), talker);
        // This adds up to 0.1 + 3.042 + 0.25 + 1.5 = 4.892 s. The tone begins about 3.39 s into
        // the probe and lasts 2.5 s, so the button is let go with about a second of it left.
        pause(0.1 + kClicks * kClickSpacing + 0.25 + 1.5);
        room_.release(talker);
        const Clock::time_point released = Clock::now();
        // Long enough for the rest of the tone to play out and for fadeAfter() to have the 100 ms
        // of quiet that it asks for.
        pause(1.25);
        const Take take(*recording_, from, talker);
        const std::size_t release = recording_->frameAt(released) - from;

        // The clicks last 4 ms each, far less than the 0.1 s that findTone() asks for, so the
        // stretch found is the tone and its start also marks the end of the clicks.
        const std::optional<Stretch> said = findTone(take.fed, hertzOf(talker));
        // Half a second of tone before the release leaves at least 0.2 s to measure after the 0.3
        // s skipped below, and keeps `steady` ahead of `release`.
        if (!said || said->begin + framesOf(0.5) >= release) fail("the sound server did not play the probe");
        // The listener hears the tone later than the microphone does, so the level is read only
        // after 0.3 s, from the same frames on both sides.
        const std::size_t steady = said->begin + framesOf(0.3);
        const auto levelIn = toneLevel(between(take.fed, steady, release), hertzOf(talker)).value_or(0);
        const auto levelOut = toneLevel(between(take.heard, steady, release), hertzOf(talker));
        const std::string spoken = fmt::format("{}: a {:.2f} dBFS tone is heard at", fromTo(talker), levelIn);
        printRow(spoken, levelText(levelOut, 2),
                 levelOut ? fmt::format("{:+.2f} dB", *levelOut - levelIn) : "", "±1.5 dB",
                 verdictOn(levelOut && std::abs(*levelOut - levelIn) <= 1.5));

        // Both channels are cut where the tone begins, or its first loud sample would be taken for
        // one more click.
        printDelays(talker,
                    clickDelays(between(take.fed, 0, said->begin), between(take.heard, 0, said->begin),
                                kClickSpacing),
                    from, pressed);

        // A talker should not hear himself, so here no tone, or one too faint to count, is the
        // good result.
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
        // The median covers only the clicks that arrived, and the row names their number; the lost
        // ones are listed apart and do not change the verdict. One click of six arriving in 80 ms
        // still meets the 100 ms goal.
        Samples delays;
        std::vector<std::string> lost;
        for (const Click& click : clicks) {
            if (click.delay) {
                delays.add(*click.delay);
            } else {
                // click.sent counts from the start of the take, so `from` has to be added before
                // the recording can turn it into a time.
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
        // clickDelays() gives an entry for a click that was sent but not heard, so a missing entry
        // means that the click was not even in the microphone's feed.
        if (std::ssize(clicks) < kClicks)
            fmt::print("    the microphone's feed lost {} of the clicks\n", kClicks - std::ssize(clicks));
    }

    /// Both talk at once, each his own tone, held for the whole of it.
    void holdUnder(std::optional<Load::Kind> kind) {
        // Four cores stay free for the clients and servers: 16 give 12 under load. The floor of 1
        // also covers small machines and a hardware_concurrency() of 0, which means unknown.
        const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 4);
        std::optional<Load> load;
        if (kind) {
            load.emplace(*kind, cores);
            // The load gets a second to come up, so that its start falls outside the figures taken
            // from here on.
            pause(1);
        }
        const std::size_t mark = sound().logMark();
        const double machineBefore = machineCpuSeconds();
        const Stopwatch held;
        std::optional<MachineWatch> watch(std::in_place);
        for (const Seat talker : kSeats)
            room_.press(talker);
        pause(0.4);
        const std::size_t from = recording_->frames();
        for (const Seat talker : kSeats)
            sound().play("held" + nameOf(talker), talker);
        pause(kHeld + 0.5 + 0.2);
        for (const Seat talker : kSeats)
            room_.release(talker);
        const double heldFor = held.seconds();
        // Processor seconds spent by the machine over the time that passed: 211 in 21.1 s are 10
        // busy cores. It is read before the load is taken away.
        const double busyCores = (machineCpuSeconds() - machineBefore) / heldFor;
        const bool watched = watch->watched();
        // The stalls are copied out before the watch is closed, as they are still needed for each
        // talker below.
        const std::vector<MachineWatch::Stall> stalls = watch->stalls();
        watch.reset();
        load.reset();

        const std::string machine =
            kind ? fmt::format("{} cores in {}", cores, Load::nameOf(*kind)) : std::string("no load added");
        for (const Seat talker : kSeats) {
            const Take take(*recording_, from, talker);
            const std::optional<Stretch> said = findTone(take.fed, hertzOf(talker));
            // The feed must hold more than 20 s of the 20.5 s played, or the row would claim a
            // longer test than took place.
            if (!said || said->end - said->begin <= framesOf(kHeld))
                fail("the sound server did not play the tone");
            // From when the jitter buffer has filled to before the last window, which holds the tone's end.
            const std::size_t begin = said->begin + framesOf(0.5);
            const std::size_t end = said->end - framesOf(0.05);
            const Holes fed = findHoles(between(take.fed, begin, end), hertzOf(talker));
            const Holes heard = findHoles(between(take.heard, begin, end), hertzOf(talker));
            const auto self = toneLevel(between(take.own, begin, end), hertzOf(talker));
            const Seat listener = otherThan(talker);
            // A hole's start counts from `begin`, which itself counts from `from`, so both are
            // added to get its time.
            const auto afterStalls = std::ranges::count_if(heard.starts, [&](std::size_t start) {
                return MachineWatch::follows(stalls, recording_->timeOf(from + begin + start));
            });
            // A hole that follows a stalled core is the machine's: all that the core was to wake was held up,
            // the sound server's work as much as the client's.
            std::string verdict(verdictOn(heard.count - afterStalls, 0));
            // A broken feed outranks the rest, since its holes would reach the listener whatever
            // the client did. Otherwise 3 holes with 2 after stalls are judged as 1, and the text
            // mentions the 2.
            if (fed.count > 0)
                verdict = "the feed broke: not counted";
            else if (afterStalls > 0)
                verdict += fmt::format(", {} of them after a core stalled", afterStalls);
            printRow(fmt::format("{}: holes in {:.0f} s of tone, {}", fromTo(talker), kHeld, machine),
                     std::to_string(heard.count), fmt::format("{} silent", heard.silentRuns), "0", verdict);
            fmt::print(
                "    longest silence {:.1f} ms; tone {}, lowest {}, loudest {:+.1f} dB; {}'s underruns {}; "
                "{}'s own voice {}; busy cores {:.1f} of {}; {}\n",
                heard.longestSilence, levelText(heard.median, 2), levelText(heard.lowest), heard.highest,
                nameOf(listener), underrunText(sound().underrunsSince(mark, listener)), nameOf(talker),
                levelText(self), busyCores, std::thread::hardware_concurrency(),
                stallText(watched, stalls, heldFor));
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
        const Clock::time_point restarted = restartServer(room_, recording_, [] {});
        // The tones are started again on the new server, as what played on the old one ended with
        // it.
        playLongTones(sound());
        // Until both hear again, or the night is nearly over.
        const Heard heard = awaitHeard(*recording_, 0, kSeats, std::min(restarted + 12s, nightEnds - 1500ms));
        const double waited = std::chrono::duration<double>(Clock::now() - restarted).count();
        for (const Seat talker : kSeats)
            room_.release(talker);
        printReturn("again after the sound server restarts", heard, restarted, waited);
        printFedAgain(restarted);
    }

    /// Counted from the server's return, the figures of the restart hold this much of the bench's own.
    void printFedAgain(Clock::time_point restarted) {
        for (const Seat seat : kSeats) {
            // Reads the recording from frame 0, so the frame that firstHeard() finds needs no
            // offset before it becomes a time.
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
    void musicAfterRestart(Clock::time_point nightEnds) {
        // Rounded up to whole seconds, with 30 s to spare: a night ending in 12.3 s gives 43 s. If
        // it has already ended, the difference is negative and only shortens the spare time.
        const auto wait = std::chrono::ceil<std::chrono::seconds>(nightEnds - Clock::now()) + 30s;
        for (const Seat seat : kSeats) {
            // A client that has ended writes no more lines, and waiting for one would use up the
            // whole time.
            if (!room_.log(seat).hasEnded())
                room_.log(seat).awaitLine("GC_ROOM_GAME_STATE\twitch_use_antidote", wait);
        }
        pause(1);
        const std::size_t mark = sound().logMark();
        const std::size_t from = recording_->frames();
        pause(5);
        for (const Seat seat : kSeats) {
            const auto music = loudest(recording_->channel(heardChannel(seat), from, recording_->frames()));
            // The underruns are asked for only when the client runs and has a stream, so the row
            // tells an ended client and a missing stream from a count of zero. The verdict rests
            // on the music alone.
            std::string underruns = "client ended";
            if (!room_.log(seat).hasEnded()) {
                underruns = sound().hasPlaybackStream(seat)
                                ? underrunText(sound().underrunsSince(mark, seat), "underruns ")
                                : "no stream";
            }
            printRow(fmt::format("{}'s music after the restart, 5 s of the night's", nameOf(seat)),
                     isSilent(music) ? "none" : levelText(music), underruns, "plays",
                     verdictOn(!isSilent(music)));
        }
    }

    // Declared before recording_, so that it is built first and destroyed last: the recording is
    // made from this room's sound server.
    SoundRoom room_;
    std::unique_ptr<Recording> recording_;
};

}  // namespace

void printSoundCheck(SoundSetup setup) {
    fmt::print("  {}\n", setup.name());
    Check(setup).run();
}

}  // namespace moonharbor::bench
