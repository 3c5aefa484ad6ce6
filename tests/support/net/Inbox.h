// The packets that one side of a test has received, and typed ways to look through them.
#pragma once

#include <optional>
#include <vector>

#include "wire/Message.h"

namespace moonharbor::test {

class Inbox {
public:
    virtual ~Inbox() = default;

    /// Everything received and not taken yet, oldest first.
    std::vector<wire::Packet>& received() {
        poll();
        return packets_;
    }

    std::vector<int> numbers() {
        std::vector<int> numbers;
        for (const wire::Packet& packet : received())
            numbers.push_back(packet.number);
        return numbers;
    }

    /// Removes and returns the oldest message of that type.
    template <class M>
    std::optional<M> take() {
        poll();
        for (auto packet = packets_.begin(); packet != packets_.end(); ++packet) {
            if (auto message = wire::fromPacket<M>(*packet)) {
                packets_.erase(packet);
                return message;
            }
        }
        return std::nullopt;
    }

    template <class M>
    std::vector<M> takeAll() {
        std::vector<M> messages;
        while (auto message = take<M>())
            messages.push_back(*message);
        return messages;
    }

    void clear() { received().clear(); }

protected:
    /// Adds whatever has arrived to `packets_`.
    virtual void poll() {}

    std::vector<wire::Packet> packets_;
};

}  // namespace moonharbor::test
