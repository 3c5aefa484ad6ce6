#include "core/utils/Text.h"

#include <bit>

#include <fmt/core.h>

#include "config/NameConfig.h"
#include "engine/base/Contract.h"
#include "engine/base/Random.h"

namespace moonharbor::Common {

namespace {

bool isUnreserved(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-_.~").find(byte) != std::string_view::npos;
}

}  // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (byte == '\n') encoded += "%0D";
        if (isUnreserved(byte)) {
            encoded += byte;
        } else {
            encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

int UTFLEN(unsigned char lead) {
    const int ones = std::countl_one(lead);
    return ones >= 2 && ones <= 6 ? ones : 1;
}

std::vector<std::string> utf2tb(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        text.remove_prefix(characters.emplace_back(text.substr(0, UTFLEN(text.front()))).size());
    }
    return characters;
}

int utf8LenBy1Word2Letter(std::string_view text) {
    int width = 0;
    for (const auto& character : utf2tb(text)) {
        width += UTFLEN(character.front()) > 1 ? 2 : 1;
    }
    return width;
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int maximum) {
    require(!delimiter.empty(), "Split needs a delimiter");
    std::vector<std::string> fields;
    for (;;) {
        const auto end = text.find(delimiter);
        fields.emplace_back(text.substr(0, end));
        if (end == text.npos || std::ssize(fields) == maximum) return fields;
        text.remove_prefix(end + delimiter.size());
    }
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    auto fields = Split(text, {&delimiter, 1});
    if (fields.back().empty()) fields.pop_back();
    return fields;
}

std::string randomRoleName() {
    auto& random = Random::getInstance();
    std::string name(random.pick(NameAdjConfig()));
    return name.append(random.pick(NameFullConfig()));
}

}  // namespace moonharbor::Common
