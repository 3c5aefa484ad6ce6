// Any byte stream gives the same packets however it is cut, and every packet survives being sent again.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "wire/Frame.h"
#include "wire/FrameSplitter.h"

namespace {

using namespace moonharbor::wire;

std::vector<Packet> split(std::string_view stream, std::size_t chunk) {
    FrameSplitter splitter;
    std::vector<Packet> packets;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        splitter.feed(stream.substr(at, chunk));
        while (auto packet = splitter.next())
            packets.push_back(std::move(*packet));
    }
    return packets;
}

}  // namespace

/// The first byte chooses the size of the pieces; the rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::vector<Packet> packets = split(stream, size);
    if (split(stream, data[0] + 1u) != packets) std::abort();
    for (const Packet& packet : packets) {
        if (split(encodeFrame(packet), kMaxFrameSize) != std::vector{packet}) std::abort();
    }
    return 0;
}
