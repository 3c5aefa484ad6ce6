// One other member's voice. Frames go in as the network delivers them and come out evenly and in order, with
// the lost ones concealed; the delay adapts to the jitter.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>

#include "native/voice/VoiceCodec.h"
#include "wire/VoiceDatagram.h"

struct JitterBuffer_;

namespace moonharbor::TZ {

class Talker {
public:
    Talker();

    /// True from a frame's arrival until the frames have stopped for a while.
    bool isTalking() const { return decoder_.has_value(); }

    /// Drops a duplicate, and a frame that comes after its turn.
    void receive(const wire::VoiceFrame& frame);

    /// Whether a frame for the next 20 ms, or for a later turn, has arrived.
    bool hasArrived() const;

    /// The next 20 ms. Only while talking.
    SoundFrame next();

private:
    /// Notes the sequence number; false when it was seen before or is too old to tell.
    bool isFresh(std::uint32_t sequence);

    std::unique_ptr<JitterBuffer_, void (*)(JitterBuffer_*)> buffer_;
    std::optional<VoiceDecoder> decoder_;
    int missingInARow_ = 0;
    std::uint32_t newest_ = 0;
    std::bitset<64> seen_;  // bit n stands for newest_ - n
};

}  // namespace moonharbor::TZ
