// A bounded queue of sound between exactly one writing and one reading thread. Neither ever waits for the
// other, which is what an audio thread needs.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "engine/audio/AudioStream.h"

namespace moonharbor::TZ {

class SampleQueue final : public engine::AudioStream, public engine::AudioSink {
public:
    static constexpr std::size_t kCapacity = 8192;  // 170 ms

    std::size_t size() const { return written_ - taken_; }

    /// Drops what does not fit.
    void write(std::span<const std::int16_t> samples) override {
        const std::size_t start = written_;
        const std::size_t count = std::min(samples.size(), kCapacity - size());
        for (std::size_t i = 0; i < count; ++i) {
            ring_[(start + i) % kCapacity] = samples[i];
        }
        written_ = start + count;
    }

    /// Fills up with silence when the queue runs dry.
    void read(std::span<std::int16_t> samples) override {
        const std::size_t start = taken_;
        const std::size_t count = std::min(samples.size(), size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = i < count ? ring_[(start + i) % kCapacity] : std::int16_t{0};
        }
        taken_ = start + count;
    }

private:
    std::array<std::int16_t, kCapacity> ring_{};
    std::atomic<std::size_t> written_ = 0;
    std::atomic<std::size_t> taken_ = 0;
};

}  // namespace moonharbor::TZ
