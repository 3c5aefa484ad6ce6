#include "native/voice/VoiceCodec.h"

#include <algorithm>

#include <opus.h>

#include "engine/base/Contract.h"
#include "wire/VoiceDatagram.h"

namespace moonharbor::TZ {
namespace {

constexpr int kMono = 1;
constexpr int kBitsPerSecond = 18000;  // with our headers and those of UDP and IP, just under 40 kbit/s
constexpr int kComplexity = 5;
constexpr int kExpectedLossPercent = 10;

}  // namespace

VoiceEncoder::VoiceEncoder()
    : opus_(opus_encoder_create(engine::kSampleRate, kMono, OPUS_APPLICATION_VOIP, nullptr),
            opus_encoder_destroy) {
    require(opus_ != nullptr, "cannot create the voice encoder");
    opus_encoder_ctl(opus_.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(opus_.get(), OPUS_SET_BITRATE(kBitsPerSecond));
    opus_encoder_ctl(opus_.get(), OPUS_SET_VBR(0));
    opus_encoder_ctl(opus_.get(), OPUS_SET_COMPLEXITY(kComplexity));
    opus_encoder_ctl(opus_.get(), OPUS_SET_PACKET_LOSS_PERC(kExpectedLossPercent));
}

std::vector<std::uint8_t> VoiceEncoder::encode(const SoundFrame& sound) {
    std::vector<std::uint8_t> packet(wire::kMaxVoiceField);
    const int size =
        opus_encode(opus_.get(), sound.data(), kFrameSamples, packet.data(), wire::kMaxVoiceField);
    packet.resize(std::max(size, 0));
    return packet;
}

VoiceDecoder::VoiceDecoder()
    : opus_(opus_decoder_create(engine::kSampleRate, kMono, nullptr), opus_decoder_destroy) {
    require(opus_ != nullptr, "cannot create the voice decoder");
}

bool VoiceDecoder::isFrame(std::span<const std::uint8_t> packet) {
    return !packet.empty() && opus_packet_get_nb_samples(packet.data(), std::ssize(packet),
                                                         engine::kSampleRate) == kFrameSamples;
}

SoundFrame VoiceDecoder::decode(std::span<const std::uint8_t> packet) {
    SoundFrame sound{};
    const int decoded =
        opus_decode(opus_.get(), packet.data(), std::ssize(packet), sound.data(), kFrameSamples, 0);
    return decoded == kFrameSamples ? sound : SoundFrame{};
}

}  // namespace moonharbor::TZ
