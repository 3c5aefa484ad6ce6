// The log: one line per call, on standard output.
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace moonharbor {

void logLine(std::string_view line);

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace moonharbor
