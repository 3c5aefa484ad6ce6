// One call of a static method of an Android class, or of a class method of an iOS class.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace moonharbor::TZ {

using NativeCallback = std::function<void(const std::string&)>;

/// Android takes arguments by position and ignores the key; iOS takes them by key.
struct NativeArgument {
    std::string key;
    std::variant<bool, int, double, std::string, NativeCallback> value;
};

struct NativeMethod {
    std::string name;
    std::vector<NativeArgument> arguments = {};
};

struct NativeCall {
    std::string className;
    NativeMethod method;
};

}  // namespace moonharbor::TZ
