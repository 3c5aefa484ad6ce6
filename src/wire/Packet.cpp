/*
 * Writes a packet as one line of text, with a Printer that appends each value to a shared string
 * and visits itself again for nested arrays.
 */
#include "wire/Packet.h"

#include <fmt/core.h>

#include "wire/LogText.h"
#include "wire/PacketID.h"

namespace moonharbor::wire {
namespace {

struct Printer {
    std::string& line;

    void operator()(Nil) const { line += "nil"; }
    void operator()(Foreign) const { line += '?'; }
    void operator()(std::int64_t number) const { line += std::to_string(number); }
    // loggable escapes tabs too, so a text cannot pass for two fields.
    void operator()(const std::string& text) const { line += loggable(text); }
    void operator()(const Array& items) const {
        line += '{';
        for (const Value& item : items) {
            // Compares addresses, not values, so an item equal to the first still gets its comma.
            if (&item != &items.front()) line += ", ";
            std::visit(*this, item);
        }
        line += '}';
    }
};

}  // namespace

std::string describe(const Packet& packet) {
    // An unassigned number has an empty name, which leaves two tabs in a row before the first
    // field.
    std::string line = fmt::format("{}\t{}", packet.number, PacketID::nameOf(packet.number));
    for (const Value& field : packet.fields) {
        line += '\t';
        std::visit(Printer{line}, field);
    }
    return line;
}

}  // namespace moonharbor::wire
