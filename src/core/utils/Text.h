// Splitting, measuring and encoding UTF-8 texts.
// `RandomRoleName` (a Chinese name of a surname and two given characters, for a nickname dice that wants a
// real-looking name rather than `randomRoleName`'s adjective and noun), `checkRolename` (a role name's rule,
// for a screen that checks a name before it sends it) and `getStringFromTable` (a text carried as a list of
// byte values, as the earlier game's HTTP answers did) have no caller; nor has `urlDecode`, which only the
// dev server uses, to read what `urlEncode` wrote.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace moonharbor::Common {

/// Form encoding: a space becomes "+", and a line feed becomes carriage return and line feed first.
std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);

/// The length in bytes of a character that begins with this byte.
int UTFLEN(unsigned char lead);

/// One text per character. Continuation bytes are not checked.
std::vector<std::string> utf2tb(std::string_view text);

/// The display width, by grapheme cluster: 1 for a one-byte character on its own, 2 for any other cluster.
/// So a Latin letter counts 1, and a Chinese character, a letter with a mark or a whole emoji sequence 2.
int utf8LenBy1Word2Letter(std::string_view text);

/// Keeps empty fields. With a `maximum` above 0, what follows that many fields is dropped.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int maximum = 0);

/// Drops a final empty field.
std::vector<std::string> split(std::string_view text, char delimiter);

/// An adjective and a name from the nickname tables.
std::string randomRoleName();

/// A surname and two given-name characters.
std::string RandomRoleName(bool male);

/// 2 to 24 bytes, without square brackets, spaces or control characters.
bool checkRolename(std::string_view name);

/// The first `count` bytes, each taken modulo 256.
std::string getStringFromTable(std::size_t count, std::span<const int> bytes);

using TagValue = std::variant<std::int64_t, std::string>;

/// In order, each number replaces the first remaining "%d" and each text the first remaining "%s".
std::string replaceRegTag(std::string text, const std::vector<TagValue>& values);

}  // namespace moonharbor::Common
