#include "native/voice/VoicePlayback.h"

#include <algorithm>

namespace moonharbor::TZ {
namespace {

constexpr std::size_t kMostRemembered = 16;
constexpr std::size_t kLowWater = 960;  // samples: two of the device's buffers

/// Silence ahead of a sentence, so that its frames may be a little late from the very start.
constexpr std::array<std::int16_t, kLowWater + kFrameSamples / 2> kLeadIn{};

}  // namespace

int VoicePlayback::talking() const {
    return static_cast<int>(
        std::ranges::count_if(talkers_, [](auto& entry) { return entry.second.isTalking(); }));
}

void VoicePlayback::receive(const wire::VoiceFrame& frame) {
    const auto known = talkers_.find(frame.member);
    const bool starts = known == talkers_.end() || !known->second.isTalking();
    if (starts && talking() == kMostTalkers) return;
    if (known == talkers_.end() && talkers_.size() == kMostRemembered) {
        std::erase_if(talkers_, [](auto& entry) { return !entry.second.isTalking(); });
    }
    const bool wasQuiet = talking() == 0;
    talkers_[frame.member].receive(frame);
    if (wasQuiet && talking() > 0 && output_->size() < kLowWater) output_->write(kLeadIn);
}

void VoicePlayback::refill() {
    while (output_->size() < kLowWater && talking() > 0) {
        output_->write(mix());
    }
}

SoundFrame VoicePlayback::mix() {
    std::array<int, kFrameSamples> sum{};
    for (auto& [member, talker] : talkers_) {
        if (talker.isTalking()) std::ranges::transform(sum, talker.next(), sum.begin(), std::plus{});
    }
    SoundFrame mixed;
    std::ranges::transform(sum, mixed.begin(), [](int sample) {
        return static_cast<std::int16_t>(std::clamp(sample, INT16_MIN, INT16_MAX));
    });
    return mixed;
}

}  // namespace moonharbor::TZ
