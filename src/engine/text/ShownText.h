// Bounds a text from outside, such as a player's name or a server's notice, to what its place on screen can
// show, before anything lays it out: so many clusters, each with a few marks, so many lines, and no control
// characters or direction overrides. Only what is shown is bounded; the text as it came is kept wherever it
// is stored or sent on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace moonharbor::engine {

struct TextBounds {
    std::size_t clusters = 0;
    /// Line breaks past the last line's, and a run of more than two, each become one space.
    std::size_t lines = 1;
};

/// A player's name: a few dozen clusters fill any place that shows one.
inline constexpr TextBounds kNameBounds{32};

/// A message from a server, in a pop-up or a toast that wraps it: room for an honest notice of a few hundred
/// characters in a few paragraphs.
inline constexpr TextBounds kMessageBounds{400, 6};

/// At most this many marks ride on one character; more would pile up in one spot and show nothing new.
inline constexpr std::size_t kMarksPerCluster = 4;

/// At most this many characters make one cluster, enough for a family of emoji with their skin tones.
inline constexpr std::size_t kCharactersPerCluster = 16;

/// Valid UTF-8, bad bytes shown as replacement characters, with "…" after a cut. Reads at most the bytes
/// that `bounds` can show, so a text of any length costs the same.
std::string shownText(std::string_view bytes, const TextBounds& bounds);

}  // namespace moonharbor::engine
