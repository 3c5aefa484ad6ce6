// The UDP datagrams between a voice engine and the relay. Each is "MV", a kind, the member's token, the
// fields of its kind and a CRC-32 of all that; numbers are big-endian, texts carry a one-byte length.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace moonharbor::wire {

inline constexpr std::size_t kMaxVoiceField = 255;  // bytes of one text, or of one frame of sound

/// Asks for a place in a room. A member repeats it to stay known, which also rejoins a restarted relay.
struct VoiceJoin {
    std::string appId;
    std::string appKey;
    std::string openId;
    std::string room;
    bool operator==(const VoiceJoin&) const = default;
};

struct VoiceWelcome {
    std::uint32_t member = 0;
    bool operator==(const VoiceWelcome&) const = default;
};

struct VoiceRefusal {
    bool operator==(const VoiceRefusal&) const = default;
};

struct VoiceLeave {
    bool operator==(const VoiceLeave&) const = default;
};

/// 20 ms of one member's voice.
struct VoiceFrame {
    std::uint32_t member = 0;    // filled in by the relay
    std::uint32_t sequence = 0;  // in frames since the member joined, pauses included
    std::vector<std::uint8_t> opus;
    bool operator==(const VoiceFrame&) const = default;
};

struct VoiceDatagram {
    /// The index of the alternative is the kind on the wire.
    using Body = std::variant<VoiceJoin, VoiceWelcome, VoiceRefusal, VoiceLeave, VoiceFrame>;

    /// A random number that a member picks for one stay in a room and only the relay learns. Datagrams carry
    /// it in both directions, so a stranger can forge neither.
    std::uint64_t token = 0;
    Body body;
    bool operator==(const VoiceDatagram&) const = default;
};

/// Throws std::length_error for a field over kMaxVoiceField.
std::vector<std::uint8_t> encodeVoice(const VoiceDatagram& datagram);

/// Absent for anything but one whole, undamaged datagram.
std::optional<VoiceDatagram> decodeVoice(std::span<const std::uint8_t> bytes);

}  // namespace moonharbor::wire
