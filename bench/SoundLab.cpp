/*
 * Measures the delay that the sound setup itself adds, by playing clicks into one seat's feed,
 * which is also wired straight to its speaker, and timing them on the microphone and speaker
 * channels of one recording.
 */
#include "SoundLab.h"

#include <thread>

#include <fmt/core.h>

#include "Figures.h"
#include "Recording.h"

namespace moonharbor::bench {
namespace {

constexpr int kClicks = 4;
constexpr double kSpacing = 0.257;

/// The median delay of the clicks from one channel of the recording to another.
std::optional<double> delayBetween(const Recording& recording, std::size_t from, int sent, int heard) {
    // Clicks that did not arrive are left out of the median, and with none at all the result is
    // empty rather than 0.
    Samples delays;
    for (const Click& click : clickDelays(recording.channel(sent, from, recording.frames()),
                                          recording.channel(heard, from, recording.frames()), kSpacing)) {
        if (click.delay) delays.add(*click.delay);
    }
    return delays.count() == 0 ? std::nullopt : std::optional(delays.median());
}

}  // namespace

LabDelays measureLab(SoundServer& sound) {
    sound.plug(Seat::A);
    sound.wireFeedToSpeaker(Seat::A, true);
    sound.keep("lab", silence(0.1) + clicks(kClicks, kSpacing) + silence(0.1));
    const Recording recording(sound);
    // The recording must be running before the clicks are played, or the first could be missed.
    recording.awaitFrame(framesOf(0.1));
    const std::size_t from = recording.frames();
    sound.play("lab", Seat::A);
    // Waits 0.3 + 1.028 = 1.328 s for 1.228 s of sound, so the last click has time to arrive
    // before the wiring is undone.
    std::this_thread::sleep_for(std::chrono::duration<double>(0.3 + kClicks * kSpacing));
    sound.wireFeedToSpeaker(Seat::A, false);
    sound.unplug(Seat::A);
    return {.microphone = delayBetween(recording, from, fedChannel(Seat::A), microphoneChannel(Seat::A)),
            .speaker = delayBetween(recording, from, fedChannel(Seat::A), heardChannel(Seat::A))};
}

std::string describe(const LabDelays& delays) {
    const auto text = [](std::optional<double> delay) {
        return delay ? fmt::format("{:.1f} ms", *delay) : std::string("not measured");
    };
    return fmt::format("from a feed to its microphone {}, from a speaker to the recording {}",
                       text(delays.microphone), text(delays.speaker));
}

}  // namespace moonharbor::bench
