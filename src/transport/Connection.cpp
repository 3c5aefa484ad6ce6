/*
 * Turns packets into frames for the socket and the bytes read back into packets; one receive() may
 * read several times before a frame is whole.
 */
#include "transport/Connection.h"

#include "wire/Frame.h"

namespace moonharbor::transport {

void Connection::send(const wire::Packet& packet) {
    socket_.write(wire::encodeFrame(packet));
}

std::optional<wire::Packet> Connection::receive() {
    socket_.flush();
    while (true) {
        std::optional<wire::Packet> packet = splitter_.next();
        if (packet || splitter_.isBroken()) return packet;

        const std::string bytes = socket_.read();
        if (bytes.empty()) return {};
        splitter_.feed(bytes);
    }
}

}  // namespace moonharbor::transport
