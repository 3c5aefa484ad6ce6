#include "devserver/services/Nickname.h"

#include <algorithm>
#include <optional>

#include <utf8proc.h>

#include "config/SensitiveWord.h"

namespace moonharbor::devserver {
namespace {

constexpr int kWidestName = 12;

/// As the client measures a name: 1 for a character of one byte, 2 for any other character a reader sees,
/// an emoji sequence or a letter with its marks included. Nothing for a control character or a broken
/// sequence.
std::optional<int> widthOf(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    int width = 0;
    int clusterWidth = 0;
    utf8proc_int32_t previous = -1;
    utf8proc_int32_t state = 0;
    for (auto left = static_cast<utf8proc_ssize_t>(text.size()); left > 0;) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &character);
        if (length <= 0 || character < ' ' || character == 0x7f) return {};
        const bool begins = previous < 0 || utf8proc_grapheme_break_stateful(previous, character, &state);
        const int grown = begins ? (length == 1 ? 1 : 2) : 2;
        width += begins ? grown : grown - clusterWidth;
        clusterWidth = grown;
        previous = character;
        bytes += length;
        left -= length;
    }
    return width;
}

}  // namespace

bool isAllowedNickname(std::string_view name) {
    const std::optional<int> width = widthOf(name);
    const auto occurs = [name](std::string_view word) { return name.find(word) != name.npos; };
    return width && *width <= kWidestName && name.find_first_not_of(' ') != name.npos &&
           std::ranges::none_of(SensitiveWord::Config, occurs);
}

}  // namespace moonharbor::devserver
