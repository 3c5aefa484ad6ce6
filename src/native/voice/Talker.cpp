#include "native/voice/Talker.h"

#include <speex/speex_jitter.h>

#include "engine/base/Contract.h"

namespace moonharbor::TZ {
namespace {

constexpr int kMostConcealed = 5;  // frames; beyond that a guess sounds worse than a pause
constexpr int kFramesUntilQuiet = 15;
/// In a hundred frames, those that may come too late to be heard: the buffer's delay grows until no more do.
/// Its default of four allows two holes a second.
constexpr spx_int32_t kMostLateInAHundred = 1;

}  // namespace

Talker::Talker() : buffer_(jitter_buffer_init(kFrameSamples), jitter_buffer_destroy) {
    spx_int32_t mostLate = kMostLateInAHundred;
    jitter_buffer_ctl(buffer_.get(), JITTER_BUFFER_SET_MAX_LATE_RATE, &mostLate);
}

bool Talker::isFresh(std::uint32_t sequence) {
    if (sequence > newest_) {
        seen_ <<= sequence - newest_;
        newest_ = sequence;
    }
    const std::uint32_t age = newest_ - sequence;
    if (age >= seen_.size() || seen_[age]) return false;
    seen_.set(age);
    return true;
}

void Talker::receive(const wire::VoiceFrame& frame) {
    if (!VoiceDecoder::isFrame(frame.opus) || !isFresh(frame.sequence)) return;
    if (!isTalking()) {
        if (frame.sequence != newest_) return;  // a straggler of a sentence that has ended
        jitter_buffer_reset(buffer_.get());
        decoder_.emplace();
        missingInARow_ = 0;
    }
    // The buffer copies the bytes; its interface just predates const.
    const JitterBufferPacket packet{
        .data = reinterpret_cast<char*>(const_cast<std::uint8_t*>(frame.opus.data())),
        .len = static_cast<spx_uint32_t>(frame.opus.size()),
        .timestamp = frame.sequence * kFrameSamples,
        .span = kFrameSamples};
    jitter_buffer_put(buffer_.get(), &packet);
}

bool Talker::hasArrived() const {
    spx_int32_t count = 0;
    jitter_buffer_ctl(buffer_.get(), JITTER_BUFFER_GET_AVAILABLE_COUNT, &count);
    return count > 0;
}

SoundFrame Talker::next() {
    if (!decoder_) fail("a talker was asked for sound while not talking");
    std::array<std::uint8_t, wire::kMaxVoiceField> bytes;
    JitterBufferPacket packet{.data = reinterpret_cast<char*>(bytes.data()), .len = bytes.size()};
    spx_int32_t offset = 0;
    const bool arrived =
        jitter_buffer_get(buffer_.get(), &packet, kFrameSamples, &offset) == JITTER_BUFFER_OK;
    jitter_buffer_tick(buffer_.get());

    missingInARow_ = arrived ? 0 : missingInARow_ + 1;
    if (arrived) return decoder_->decode(std::span(bytes).first(packet.len));
    if (missingInARow_ <= kMostConcealed) return decoder_->conceal();
    if (missingInARow_ >= kFramesUntilQuiet) decoder_.reset();
    return {};
}

}  // namespace moonharbor::TZ
