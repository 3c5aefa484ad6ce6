#include "devserver/services/Nickname.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "config/SensitiveWord.h"

namespace moonharbor::devserver {
namespace {

constexpr int kWidestName = 12;

/// Nothing for a control character or a broken sequence.
std::optional<int> widthOf(std::string_view text) {
    int width = 0;
    int continuations = 0;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        if (byte < ' ' || byte == 0x7f || leadingOnes > 4 || (leadingOnes == 1) != (continuations > 0))
            return {};
        if (leadingOnes == 1) {
            --continuations;
        } else {
            continuations = std::max(leadingOnes - 1, 0);
            width += continuations > 0 ? 2 : 1;
        }
    }
    return continuations == 0 ? std::optional(width) : std::nullopt;
}

}  // namespace

bool isAllowedNickname(std::string_view name) {
    const std::optional<int> width = widthOf(name);
    const auto occurs = [name](std::string_view word) { return name.find(word) != name.npos; };
    return width && *width <= kWidestName && name.find_first_not_of(' ') != name.npos &&
           std::ranges::none_of(SensitiveWord::Config, occurs);
}

}  // namespace moonharbor::devserver
