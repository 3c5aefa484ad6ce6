// Any bytes as a voice datagram: the parser refuses them, or reads something that encodes to the same bytes.

#include <algorithm>
#include <cstdlib>

#include "wire/VoiceDatagram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moonharbor::wire;
    const std::span bytes(data, size);
    const auto datagram = decodeVoice(bytes);
    if (datagram && !std::ranges::equal(encodeVoice(*datagram), bytes)) std::abort();
    return 0;
}
