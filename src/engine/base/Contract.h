// Programming contracts. A broken one throws in every build; the frame loop reports it and carries on.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace moonharbor {

class ContractError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] inline void fail(std::string_view message) {
    throw ContractError(std::string(message));
}

inline void require(bool condition, std::string_view message) {
    if (!condition) fail(message);
}

}  // namespace moonharbor
