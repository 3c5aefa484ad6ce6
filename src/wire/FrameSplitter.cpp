/*
 * Collects bytes in one buffer and cuts whole frames from its front; once broken, it takes and
 * gives nothing more.
 */
#include "wire/FrameSplitter.h"

#include "wire/Frame.h"

namespace moonharbor::wire {

void FrameSplitter::feed(std::string_view bytes) {
    if (broken_) return;
    // Frames already returned are dropped here in one go, so next() only moves an offset.
    buffer_.erase(0, consumed_);
    consumed_ = 0;
    buffer_ += bytes;
}

std::optional<Packet> FrameSplitter::next() {
    const std::string_view rest = std::string_view(buffer_).substr(consumed_);
    if (broken_ || rest.size() < kFrameHeaderSize) return {};

    std::size_t size = 0;
    // Without the cast, a byte of 0x80 or more could be sign-extended and spoil the length.
    for (const char byte : rest.substr(0, kFrameHeaderSize))
        size = size << 8 | static_cast<unsigned char>(byte);
    // Tested before the body has arrived, so an oversized frame is not waited for.
    broken_ = size > kMaxFrameSize;
    if (broken_ || rest.size() < kFrameHeaderSize + size) return {};

    consumed_ += kFrameHeaderSize + size;
    std::optional<Packet> packet = decodePayload(rest.substr(kFrameHeaderSize, size));
    broken_ = !packet;
    return packet;
}

}  // namespace moonharbor::wire
