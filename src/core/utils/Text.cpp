/*
 * Works on text at three scales: URL escaping and the name check look at bytes, `utf2tb` cuts by
 * UTF-8 lead bytes, and the width count goes by whole graphemes as a reader sees them. A length
 * from one scale therefore does not fit another. The random names are put together from configured
 * lists, and for `RandomRoleName` `utf2tb` first breaks strings into single characters to pick
 * from.
 */
#include "core/utils/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include <fmt/core.h>

#include "config/NameConfig.h"
#include "engine/base/Contract.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/text/Graphemes.h"

namespace moonharbor::Common {

namespace {

// Bytes of 0x80 and above fall outside every range here, so each byte of a non-ASCII character
// gets its own escape.
bool isUnreserved(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-_.~").find(byte) != std::string_view::npos;
}

}  // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        // Adds the carriage return and then falls through to the escape of the newline itself, so
        // a line break becomes "%0D%0A".
        if (byte == '\n') encoded += "%0D";
        if (isUnreserved(byte)) {
            encoded += byte;
        } else {
            encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only a raw plus turns into a space; one that was escaped as "%2B" is decoded further
        // down and stays a plus.
        auto byte = static_cast<unsigned char>(text[at] == '+' ? ' ' : text[at]);
        if (byte == '%' && at + 2 < text.size()) {
            const char* digits = &text[at + 1];
            unsigned char escaped = 0;
            // The end pointer shows whether both characters were hex digits. If not, as in "%zz",
            // the percent sign is kept as it stands and the rest is read as plain text.
            if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
                byte = escaped;
                at += 2;
            }
        }
        // Folds a carriage return and newline into one newline, undoing what `urlEncode` adds.
        if (byte == '\n' && decoded.ends_with('\r')) decoded.pop_back();
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

int UTFLEN(unsigned char lead) {
    // The leading one bits of a lead byte give the length: 0xE4 is 11100100, so 3. ASCII has none
    // and a continuation byte has one, and both count as a single byte.
    const int ones = std::countl_one(lead);
    return ones >= 2 && ones <= 6 ? ones : 1;
}

std::vector<std::string> utf2tb(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        // Advances by the size of the piece just stored, which is at least 1, so the loop ends
        // even on malformed text. A character cut off at the end is kept as the bytes that are
        // left.
        text.remove_prefix(characters.emplace_back(text.substr(0, UTFLEN(text.front()))).size());
    }
    return characters;
}

int utf8LenBy1Word2Letter(std::string_view text) {
    const std::u32string characters = utf8::decode(text);
    int width = 0;
    for (std::size_t start = 0; start < characters.size();) {
        const std::size_t end = engine::graphemes::next(characters, start);
        // Only a lone ASCII character is one wide. An accented letter, a Chinese character or an
        // emoji joined from several code points counts 2, so "aé中" is 5.
        width += end - start == 1 && characters[start] < 0x80 ? 1 : 2;
        start = end;
    }
    return width;
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int maximum) {
    require(!delimiter.empty(), "Split needs a delimiter");
    std::vector<std::string> fields;
    for (;;) {
        const auto end = text.find(delimiter);
        fields.emplace_back(text.substr(0, end));
        // At the maximum the rest of the text is dropped, not added to the last field: "a,b,c"
        // with a maximum of 2 gives "a" and "b". As there is already one field here, a maximum of
        // 0 or less sets no limit.
        if (end == text.npos || std::ssize(fields) == maximum) return fields;
        text.remove_prefix(end + delimiter.size());
    }
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    auto fields = Split(text, {&delimiter, 1});
    // `Split` returns at least one field, so `back` is valid. Only one empty field is removed:
    // "a,b," gives two fields, "a,," gives "a" and an empty one, and an empty text gives none.
    if (fields.back().empty()) fields.pop_back();
    return fields;
}

std::string randomRoleName() {
    auto& random = Random::getInstance();
    std::string name(random.pick(NameAdjConfig()));
    return name.append(random.pick(NameFullConfig()));
}

std::string RandomRoleName(bool male) {
    auto& random = Random::getInstance();
    // The given name is two separate draws from this list of single characters, so it is cut up
    // once and used twice.
    const auto given = utf2tb(male ? CharNameConfig::kMale : CharNameConfig::kFemale);
    std::string name = random.pick(utf2tb(CharNameConfig::kSurnames));
    name += random.pick(given);
    return name += random.pick(given);
}

bool checkRolename(std::string_view name) {
    // The limits count bytes, so 24 holds eight characters of three bytes each. Taking the bytes
    // as unsigned keeps those above 127 from passing for control characters.
    return name.size() >= 2 && name.size() <= 24 && std::ranges::none_of(name, [](unsigned char byte) {
               return byte <= ' ' || byte == 127 || byte == '[' || byte == ']';
           });
}

std::string getStringFromTable(std::size_t count, std::span<const int> bytes) {
    // Checked first, because the range below would otherwise run past the end of `bytes`.
    require(count <= bytes.size(), "fewer bytes than asked for");
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::string replaceRegTag(std::string text, const std::vector<TagValue>& values) {
    // Tags are looked for in a copy whose filled places are blank, so a value is never read as a tag.
    std::string open = text;
    for (const auto& value : values) {
        const auto* words = std::get_if<std::string>(&value);
        // The kind of a value picks its tag, a text the next "%s" and a number the next "%d", so
        // order matters only within a kind. A value without a tag is skipped, and a tag without a
        // value stays.
        const auto at = open.find(words ? "%s" : "%d");
        if (at == open.npos) continue;
        const auto filling = words ? *words : std::to_string(std::get<std::int64_t>(value));
        text.replace(at, 2, filling);
        // The blanks are as long as the filling, so positions found in `open` stay true for
        // `text`. With "%s has %d", the text "%d" and the number 5, the result is "%d has 5".
        open.replace(at, 2, filling.size(), ' ');
    }
    return text;
}

}  // namespace moonharbor::Common
