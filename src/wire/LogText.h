// A text from outside as it goes into the log: one line whatever it holds, and short whatever its length, so
// that a name can neither fake a line of the log, nor turn the terminal's writing around, nor fill it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace moonharbor::wire {

/// Bytes of the log that one text within a line may take; the rest is counted, not written.
inline constexpr std::size_t kLoggedBytes = 160;

/// Bytes of the log that a whole line may take.
inline constexpr std::size_t kLoggedLineBytes = 4096;

/// Items of a list that a message's log line shows, the others counted: as many as a room has seats, so that
/// an ordinary game's lists are logged whole.
inline constexpr std::size_t kLoggedItems = 12;

/// Control characters, line and paragraph separators, direction marks and overrides escaped as \n, \t or
/// \u{202e}, and each byte that is not part of well-formed UTF-8 as \xff; past `kLoggedBytes`, cut before a
/// whole character with the text's length noted.
std::string loggable(std::string_view text);

/// The same for a whole line, which keeps its tabs as they are and is cut past `kLoggedLineBytes`. What
/// `loggable` has escaped comes out unchanged.
std::string loggableLine(std::string_view line);

}  // namespace moonharbor::wire
