// The speaker's side, a millisecond at a time, with a device that takes a whole buffer every 20 ms and frames
// that come a little after the buffer that should carry them was taken, as they do when both ends' devices
// run on one sound server's clock.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "native/voice/VoicePlayback.h"
#include "support/voice/Speech.h"

namespace moonharbor::test {
namespace {

using TZ::kFrameSamples;
using TZ::SoundFrame;

constexpr int kFrames = 50;
constexpr int kDevicePeriodMs = 20;

using Frames = std::vector<std::vector<std::uint8_t>>;

Frames encode(const Recording& speech) {
    TZ::VoiceEncoder encoder;
    Frames frames;
    for (int n = 0; n < kFrames; ++n) {
        SoundFrame sound;
        std::copy_n(speech.begin() + n * kFrameSamples, kFrameSamples, sound.begin());
        frames.push_back(encoder.encode(sound));
    }
    return frames;
}

/// Every frame decoded in turn, none lost: the sound as it was said.
Recording decodeAll(const Frames& frames) {
    TZ::VoiceDecoder decoder;
    Recording sound;
    for (const auto& frame : frames) {
        const SoundFrame decoded = decoder.decode(frame);
        sound.insert(sound.end(), decoded.begin(), decoded.end());
    }
    return sound;
}

struct Played {
    Recording heard;
    int dryBuffers = 0;  // taken by the device while the queue held less than a buffer
};

/// Frame n arrives `lateMs` after the device took buffer n, unless it is lost; the worker pumps every
/// millisecond.
Played play(const Frames& frames, int lateMs, const std::set<int>& lost) {
    auto queue = std::make_shared<TZ::SampleQueue>();
    TZ::VoicePlayback playback(queue);
    Played played;
    for (int now = 0; now <= kFrames * kDevicePeriodMs; ++now) {
        if (now > 0 && now % kDevicePeriodMs == 0) {
            if (queue->size() < engine::kPlaybackFrames) ++played.dryBuffers;
            std::array<std::int16_t, engine::kPlaybackFrames> buffer;
            queue->read(buffer);
            played.heard.insert(played.heard.end(), buffer.begin(), buffer.end());
        }
        const int n = (now - lateMs) / kDevicePeriodMs;
        if (now >= lateMs && (now - lateMs) % kDevicePeriodMs == 0 && n < kFrames && !lost.contains(n)) {
            playback.receive({.member = 7, .sequence = static_cast<std::uint32_t>(n), .opus = frames.at(n)});
        }
        playback.refill(std::chrono::milliseconds(now));
    }
    return played;
}

TEST(VoicePlaybackTest, AFrameALittleLateIsHeardAsSaidAndALostOneInTime) {
    const Frames frames = encode(makeSpeech(1.1));
    const Recording said = decodeAll(frames);
    for (const int lateMs : {0, 4, 7}) {
        const Played played = play(frames, lateMs, {});
        EXPECT_EQ(played.dryBuffers, 0) << lateMs << " ms late";
        EXPECT_TRUE(played.heard == said) << lateMs << " ms late: a frame was guessed, not played";
    }

    // Lost frames are waited for no longer than the device allows: it never runs dry.
    const Played played = play(frames, 4, {10, 11, 12, 30});
    EXPECT_EQ(played.dryBuffers, 0);
    EXPECT_EQ(played.heard.size(), said.size());
    EXPECT_GT(
        findIn(std::span(played.heard).last(15 * kFrameSamples), std::span(said).last(15 * kFrameSamples))
            .likeness,
        0.95)
        << "the frames after the losses are played";
}

}  // namespace
}  // namespace moonharbor::test
