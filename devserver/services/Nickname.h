// The rule for nicknames, which the server holds to whatever a client sends.
#pragma once

#include <string_view>

namespace moonharbor::devserver {

/// Well-formed UTF-8 of 1 to 12 width units (a multi-byte character counts 2), not all blank, with no
/// control character and no banned word.
bool isAllowedNickname(std::string_view name);

}  // namespace moonharbor::devserver
