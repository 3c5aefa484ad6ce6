#include "native/voice/VoicePlayback.h"

#include <algorithm>

namespace moonharbor::TZ {
namespace {

constexpr std::size_t kMostRemembered = 16;
/// A frame's time ahead of the device, which takes a buffer at a time: the worker has that long to come back.
constexpr std::size_t kLowWater = kFrameSamples;
static_assert(engine::kPlaybackFrames <= kLowWater);
/// The queue runs low just after the device has taken a buffer, and the device takes the next one no sooner
/// than 16 ms later, even where the sound server splits it into its own shorter cycles. Two pumps' worth of
/// waiting still leaves it the frame in time. When the devices of both ends run on one clock, as they do on
/// one sound server, frames keep arriving just after the device has taken its buffer; a jitter buffer that
/// counts time only in whole frames sees them as on time and keeps no margin for them.
constexpr std::chrono::milliseconds kLateFrameWait{8};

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
    // No silence goes ahead of a sentence: the talker's jitter buffer learns its own margin within a few
    // frames, and silence queued here would be heard late for as long as the sentence lasts.
    talkers_[frame.member].receive(frame);
}

// The queue is topped up to the mark and no further, a piece of a frame at a time, so that what waits in it
// to be heard is never more than the device needs.
void VoicePlayback::refill(Time now) {
    while (output_->size() < kLowWater) {
        if (mixedTaken_ == mixed_.size()) {
            if (talking() == 0 || awaitsLateFrame(now)) return;
            mixed_ = mix();
            mixedTaken_ = 0;
        }
        const auto rest = std::span<const std::int16_t>(mixed_).subspan(mixedTaken_);
        const auto piece = rest.first(std::min(rest.size(), kLowWater - output_->size()));
        output_->write(piece);
        mixedTaken_ += piece.size();
    }
}

bool VoicePlayback::awaitsLateFrame(Time now) {
    const bool isLate = std::ranges::any_of(
        talkers_, [](auto& entry) { return entry.second.isTalking() && !entry.second.hasArrived(); });
    if (!isLate) {
        awaitedSince_.reset();
        return false;
    }
    if (!awaitedSince_) awaitedSince_ = now;
    if (now - *awaitedSince_ < kLateFrameWait) return true;
    awaitedSince_.reset();
    return false;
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
