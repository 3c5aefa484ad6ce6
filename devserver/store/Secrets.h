// Keys and tokens. They never come from the seed, and only their digests are stored.
#pragma once

#include <string>
#include <string_view>

namespace moonharbor::devserver {

/// 128 random bits, in hex.
std::string newSecret();

/// SHA-256, in hex.
std::string digestOf(std::string_view secret);

}  // namespace moonharbor::devserver
