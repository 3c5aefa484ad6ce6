// Stands in for a store channel's user SDK. It logs anyone in under a random identity kept in the writable
// directory, has no exit dialog of its own, and declines every charge.
#pragma once

#include <string>
#include <string_view>

#include "native/Answerer.h"
#include "native/sdk/NativeCall.h"

namespace moonharbor::TZ {

class UserSdkStandIn {
public:
    static bool serves(std::string_view className);

    std::string call(const NativeMethod& method);

    /// Hands the text to the action listener on a later frame.
    void report(std::string action) const { listener_.answer(std::move(action)); }

private:
    Answerer<std::string> listener_;
};

}  // namespace moonharbor::TZ
