// A packet as it travels: its number and its values, before any template has given them a meaning.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace moonharbor::wire {

struct Value;
using Array = std::vector<Value>;

struct Nil {
    bool operator==(const Nil&) const = default;
};

/// Well-formed, but of a type that no template uses: a float, a boolean, a map or raw bytes.
struct Foreign {
    bool operator==(const Foreign&) const = default;
};

struct Value : std::variant<Nil, std::int64_t, std::string, Array, Foreign> {
    using variant::variant;
};

struct Packet {
    int number = 0;
    Array fields;

    bool operator==(const Packet&) const = default;
};

/// The number, the packet's name and the values, separated by tabs.
std::string describe(const Packet& packet);

}  // namespace moonharbor::wire
