/*
 * Drives the two clients and the sound server through the hard presses and prints a row with a
 * verdict for what came of each. A check first notes a frame or a moment, then acts, then measures
 * the recording from there on. The order of calls matters: the room sound must be kept before it
 * is played, and A's button stays down from the first check into the second. A recording lasts for
 * one run of the server, so restartServer replaces it through the owning pointer that it is
 * handed.
 */
#include "SoundPresses.h"

#include <fmt/core.h>

#include "Table.h"
#include "support/engine/Screenshot.h"

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;

/// Of a sound that A's speaker plays as the room's would, and no talker's.
constexpr double kRoomHertz = 1201;

}  // namespace

void keepRoomSound(SoundServer& sound) {
    sound.keep("room", tone(kRoomHertz, 2, kSpoken));
}

// Leaves A's button held on return; microphoneArrives goes on from that same press and lets it go.
void pressWithOnlyASpeaker(SoundRoom& room, const Recording& recording) {
    SoundServer& sound = room.sound();
    const std::string source = sound.defaultSource();
    room.press(Seat::A);
    pause(0.3);
    // Noted after the press and before the sound, so that the leak is measured over this sound
    // alone.
    const std::size_t from = recording.frames();
    sound.playInSpeaker("room", Seat::A);
    pause(1);
    const engine::Bitmap screen = room.capture(Seat::A);
    const bool records = sound.hasRecordingStream(Seat::A);
    pause(1);
    const std::string name = "sound-only-a-speaker";
    test::Screenshot{.bitmap = screen}.save(name);

    // The row passes on the Chinese notice in A's log. The English line without it still fails,
    // and adds "only logged" to the row.
    const bool shown = room.log(Seat::A).said("没有找到麦克风");
    printRow(fmt::format("A presses with only a speaker, the default source {}: a notice", source),
             shown ? "shown" : "not shown",
             room.log(Seat::A).said("no microphone") && !shown ? "only logged" : "", "shown",
             verdictOn(shown));
    fmt::print("    A's screen a second into that press: {}screens/{}.png\n", test::programFolder(), name);
    printRow("  while A's speaker plays, A records", records ? "a stream" : "nothing", "", "nothing",
             verdictOn(!records));
    // Measures the first of B's two speaker channels, from the noted frame to the newest one.
    const auto leaked =
        toneLevel(recording.channel(heardChannel(Seat::B), from, recording.frames()), kRoomHertz);
    printRow("  and B hears of it", levelText(leaked), "", "-60 dBFS", verdictOn(isSilent(leaked)));
}

// Nothing here presses: A's button must already be down.
void microphoneArrives(SoundRoom& room, const Recording& recording) {
    SoundServer& sound = room.sound();
    // The feed is there without a microphone, so the tone already runs when the microphone comes
    // and B's first hearing of it times the arrival.
    sound.play("long" + letterOf(Seat::A), Seat::A);
    pause(0.1);
    const std::size_t from = recording.frames();
    const Clock::time_point plugged = Clock::now();
    sound.plug(Seat::A);
    // Waits longer than the 3 s that pass: an arrival after 5 s fails, but its row still tells the
    // time.
    const Heard heard = awaitHeard(recording, from, std::array{Seat::A}, plugged + 8s);
    room.release(Seat::A);
    sound.hush();
    const auto& again = heard[indexOf(Seat::A)];
    printRow("A holds, A's microphone arrives: B hears A after",
             again ? secondsText(*again - plugged) : "never", "", "3 s",
             verdictOn(again && *again - plugged <= 3s));
}

Clock::time_point restartServer(SoundRoom& room, std::unique_ptr<Recording>& recording,
                                const std::function<void()>& meanwhile) {
    // The old recording ends before the server that it records. The new one has its first frame
    // before the clients are let in, so nothing that they play on their return is missed.
    recording.reset();
    room.sound().kill();
    meanwhile();
    room.sound().start();
    recording = std::make_unique<Recording>(room.sound());
    recording->awaitFrame(0);
    return room.sound().openToClients();
}

void playLongTones(const SoundServer& sound) {
    for (const Seat talker : kSeats)
        sound.play("long" + letterOf(talker), talker);
}

void printReturn(std::string_view what, const Heard& heard, Clock::time_point returned, double waited) {
    for (const Seat talker : kSeats) {
        const auto& again = heard[indexOf(talker)];
        printRow(fmt::format("{} hears {} {}", letterOf(otherThan(talker)), letterOf(talker), what),
                 again ? secondsText(*again - returned) : "never",
                 again ? "" : fmt::format("in {:.1f} s", waited), "3 s",
                 verdictOn(again && *again - returned <= 3s));
    }
}

void pressWhileAway(SoundRoom& room, std::unique_ptr<Recording>& recording, Clock::time_point nightEnds) {
    const Clock::time_point returned = restartServer(room, recording, [&] {
        pause(1);
        for (const Seat talker : kSeats)
            room.press(talker);
        pause(0.2);  // for the clients to find no server
    });
    playLongTones(room.sound());
    // The recording is new, so it is searched from frame 0. The wait ends 1.5 s before the night
    // does, if that is sooner: with 10 s of night left at the return, it ends after 8.5 s and not
    // 12.
    const Heard heard = awaitHeard(*recording, 0, kSeats, std::min(returned + 12s, nightEnds - 1500ms));
    const double waited = std::chrono::duration<double>(Clock::now() - returned).count();
    for (const Seat talker : kSeats)
        room.release(talker);
    room.sound().hush();
    printReturn("again, pressed while the server was away", heard, returned, waited);
}

}  // namespace moonharbor::bench
