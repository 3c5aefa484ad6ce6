// The log: one line per call, on standard output. Whatever it is handed is escaped and cut as it is written
// (`wire::loggableLine`), so that no text from outside, in any line, can fake a line or fill the terminal;
// while a run is on, the run's LogRate also bounds how many lines come each second.
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace moonharbor {

/// What a line is like: lines of one kind share one allowance of the log's rate. The name is a literal,
/// such as a trace's format, and the number tells apart the packets that go one way.
struct LogKind {
    std::string_view name;
    int number = 0;

    bool operator<(const LogKind& other) const {
        return number != other.number ? number < other.number : name < other.name;
    }
};

/// Whether a line of this kind may be written now; one that may not is counted instead, and the count is
/// written later as "N more like this". Always true outside a run and on a thread other than the run's.
bool logAdmits(const LogKind& kind);

/// Writes the line, escaped and cut, whatever the rate says.
void writeLogLine(std::string_view line);

/// A line of the kind that all lines share which name none.
void logLine(std::string_view line);

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    const fmt::string_view shape = format;
    if (logAdmits({{shape.data(), shape.size()}})) {
        writeLogLine(fmt::vformat(format, fmt::make_format_args(args...)));
    }
}

}  // namespace moonharbor
