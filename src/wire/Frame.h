// The bytes of a packet: a 4-byte big-endian length, then one MessagePack array of the packet's number and
// its fields.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "wire/Packet.h"

namespace moonharbor::wire {

inline constexpr std::size_t kFrameHeaderSize = 4;
inline constexpr std::size_t kMaxFrameSize = 1 << 20;
inline constexpr std::size_t kMaxDepth = 16;

/// The whole frame, length included.
std::string encodeFrame(const Packet& packet);

/// Decodes what follows a frame's length. Nothing when it is not exactly one array that starts with a
/// number, or is nested too deeply.
std::optional<Packet> decodePayload(std::string_view payload);

}  // namespace moonharbor::wire
