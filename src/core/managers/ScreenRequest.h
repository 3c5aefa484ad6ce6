// A screen's class and arguments, kept so that the screen manager can build the screen again.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/base/Control.h"

namespace moonharbor {

struct ScreenRequest {
    std::string url;      // tells one kind of screen from another
    std::string subject;  // the first argument, when it is a number or a text
    std::function<ControlPtr()> build;
};

inline std::string subjectOf() {
    return {};
}

template <class First>
std::string subjectOf([[maybe_unused]] const First& first, const auto&...) {
    if constexpr (std::is_integral_v<First> || std::is_enum_v<First>) {
        return std::to_string(static_cast<long long>(first));
    } else if constexpr (std::is_constructible_v<std::string, First>) {
        return std::string(first);
    } else {
        return {};
    }
}

/// For example `addUI(screen<RuleUI>(title))`.
template <class Screen, class... Args>
ScreenRequest screen(Args... args) {
    return {typeid(Screen).name(), subjectOf(args...), [args...] { return make<Screen>(args...); }};
}

}  // namespace moonharbor
