// Named values whose names only the caller knows: a table's row, or the message of an API call.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace moonharbor::legacy {

struct Value;

/// In byte order of the names.
using Record = std::map<std::string, Value>;

/// Nothing, a number, a text of any bytes, or a nested record. True and false do not compile.
struct Value : std::variant<std::monostate, std::int64_t, double, std::string, Record> {
    using variant::variant;

    template <std::same_as<bool> Truth>
    Value(Truth) = delete;

    bool operator==(const Value&) const = default;
};

}  // namespace moonharbor::legacy
