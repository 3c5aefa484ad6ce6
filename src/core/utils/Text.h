// Splitting, measuring and encoding UTF-8 texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace moonharbor::Common {

/// Form encoding: a space becomes "+", and a line feed becomes carriage return and line feed first.
std::string urlEncode(std::string_view text);

/// The length in bytes of a character that begins with this byte.
int UTFLEN(unsigned char lead);

/// One text per character. Continuation bytes are not checked.
std::vector<std::string> utf2tb(std::string_view text);

/// The display width: 1 for a one-byte character, 2 for any other.
int utf8LenBy1Word2Letter(std::string_view text);

/// Keeps empty fields. With a `maximum` above 0, what follows that many fields is dropped.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int maximum = 0);

/// Drops a final empty field.
std::vector<std::string> split(std::string_view text, char delimiter);

/// An adjective and a name from the nickname tables.
std::string randomRoleName();

}  // namespace moonharbor::Common
