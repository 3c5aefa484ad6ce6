// A text from outside as it goes into the log: one line whatever it holds, and short whatever its length, so
// that a name can neither fake a line of the log nor fill it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace moonharbor::wire {

/// Bytes of a text that the log keeps; the rest is counted, not written.
inline constexpr std::size_t kLoggedBytes = 160;

/// Control characters and direction overrides escaped as \n, \t or \u{202e}; past `kLoggedBytes`, cut with
/// the whole length noted.
std::string loggable(std::string_view text);

}  // namespace moonharbor::wire
