// Notes the calls that reach the phone's classes, each as a line such as "Push.setAccount(account=me)".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "native/sdk/NativeBridge.h"

namespace moonharbor::test {

// Owns the bridge's single onCall slot while it lives. Two at a time would clash, as the second
// takes the slot over and either destructor empties it.
class NativeCalls {
public:
    NativeCalls() {
        // The handler keeps a pointer to this object, so the object must stay where it was built.
        TZ::NativeBridge::getInstance().onCall = [this](const TZ::NativeCall& call) { note(call); };
    }
    ~NativeCalls() { TZ::NativeBridge::getInstance().onCall = nullptr; }

    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    // A callback has no printable value. This exact match is preferred to the template below.
    static std::string spell(const TZ::NativeCallback&) { return "callback"; }
    static std::string spell(const auto& value) { return fmt::format("{}", value); }

    void note(const TZ::NativeCall& call) {
        // Android class names begin with "com", and their arguments are written without names:
        // "setAccount(me)" instead of "setAccount(account=me)".
        const bool isAndroid = call.className.starts_with("com");
        std::vector<std::string> arguments;
        for (const auto& [key, value] : call.method.arguments) {
            arguments.push_back((isAndroid ? "" : key + "=") +
                                std::visit([](const auto& v) { return spell(v); }, value));
        }
        lines_.push_back(
            fmt::format("{}.{}({})", call.className, call.method.name, fmt::join(arguments, " ")));
    }

    std::vector<std::string> lines_;
};

}  // namespace moonharbor::test
