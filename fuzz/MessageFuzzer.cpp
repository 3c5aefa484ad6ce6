// Any payload is either refused by a template or read into a message that can be logged and sent again.

#include <cstdint>
#include <cstdlib>

#include "modules/face/Protocol.h"
#include "modules/master/Protocol.h"
#include "modules/match/Protocol.h"
#include "modules/public/Protocol.h"
#include "modules/recharge/Protocol.h"
#include "modules/room/Protocol.h"
#include "wire/Frame.h"

namespace {

using namespace moonharbor;

/// Ignores the packet's own number, so that every input tries every template.
template <class M>
void readAs(wire::Packet& packet) {
    packet.number = wire::kNumberOf<M>;
    const std::optional<M> message = wire::fromPacket<M>(packet);
    if (!message) return;

    const wire::Packet sent = wire::toPacket(*message);
    if (wire::describe(*message).empty() || wire::toPacket(wire::fromPacket<M>(sent).value()) != sent)
        std::abort();
}

template <class... Messages>
void readAsEach(wire::Module<Messages...>, wire::Packet& packet) {
    (readAs<Messages>(packet), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto packet = wire::decodePayload({reinterpret_cast<const char*>(data), size})) {
        readAsEach(PublicProtocol{}, *packet);
        readAsEach(MasterProtocol{}, *packet);
        readAsEach(MatchProtocol{}, *packet);
        readAsEach(FaceProtocol{}, *packet);
        readAsEach(RechargeProtocol{}, *packet);
        readAsEach(RoomProtocol{}, *packet);
    }
    return 0;
}
