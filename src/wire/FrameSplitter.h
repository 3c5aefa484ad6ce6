// Turns a byte stream, which may be split or joined anywhere, back into packets.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "wire/Packet.h"

namespace moonharbor::wire {

class FrameSplitter {
public:
    void feed(std::string_view bytes);

    /// Nothing while the next frame is incomplete, and once the stream is broken.
    std::optional<Packet> next();

    /// True once next() has met an oversized or undecodable frame; the connection must then end.
    bool isBroken() const { return broken_; }

private:
    std::string buffer_;
    std::size_t consumed_ = 0;
    bool broken_ = false;
};

}  // namespace moonharbor::wire
