// Where the characters a reader sees begin and end: the extended grapheme clusters of Unicode, as utf8proc
// finds them. A caret, a limit on a text's length and a cut with an ellipsis count these, so that an emoji
// sequence or a letter with its marks is never split.
#pragma once

#include <cstddef>
#include <string_view>

namespace moonharbor::engine::graphemes {

/// The end of the cluster that begins at `start`, which must be within the text.
std::size_t next(std::u32string_view text, std::size_t start);

/// The start of the last cluster that begins before `end`; 0 at the start. The clusters are found from the
/// start of the text, since a run of regional indicators can only be paired from there.
std::size_t previous(std::u32string_view text, std::size_t end);

/// The start of the cluster that holds the character at `index`, or the text's length past its end.
std::size_t startOf(std::u32string_view text, std::size_t index);

std::size_t count(std::u32string_view text);

/// The length of the text's first `clusters` clusters, or of the whole text when it has fewer.
std::size_t prefix(std::u32string_view text, std::size_t clusters);

}  // namespace moonharbor::engine::graphemes
