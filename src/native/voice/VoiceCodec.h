// Opus, set up for speech: 48 kHz mono in frames of 20 ms.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioStream.h"

struct OpusEncoder;
struct OpusDecoder;

namespace moonharbor::TZ {

inline constexpr std::chrono::milliseconds kFrameTime{20};
inline constexpr int kFrameSamples = engine::kSampleRate * kFrameTime.count() / 1000;

using SoundFrame = std::array<std::int16_t, kFrameSamples>;

class VoiceEncoder {
public:
    VoiceEncoder();

    std::vector<std::uint8_t> encode(const SoundFrame& sound);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> opus_;
};

class VoiceDecoder {
public:
    VoiceDecoder();

    /// Whether `packet` claims to be one frame; cheap enough to ask of everything that arrives.
    static bool isFrame(std::span<const std::uint8_t> packet);

    /// Silence when the packet does not decode.
    SoundFrame decode(std::span<const std::uint8_t> packet);

    /// A likely continuation of what was decoded last, to stand in for a lost frame.
    SoundFrame conceal() { return decode({}); }

private:
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> opus_;
};

}  // namespace moonharbor::TZ
