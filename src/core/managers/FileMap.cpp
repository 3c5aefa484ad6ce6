/*
 * Reads a table of resource files from two kinds of JSON text and writes one of them back. In
 * both, a key maps to an array that begins with a digest and a size. The server's text is taken
 * whole or refused, because its keys become install names and URL paths, while a stored text is
 * read entry by entry and keeps what it can. Storing drops the source path, so a map read back
 * knows digests and sizes but not where to download from.
 */
#include "core/managers/FileMap.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "core/utils/Json.h"
#include "core/utils/Text.h"
#include "engine/base/Log.h"

namespace moonharbor {

using nlohmann::json;

namespace {

// Refuses an empty path, a NUL byte, and a part that is empty, "." or "..": "a/../b" fails and
// "a/b.png" passes.
bool isPlainRelativePath(std::string_view path) {
    const auto isOdd = [](const std::string& part) { return part.empty() || part == "." || part == ".."; };
    return !path.empty() && path.find('\0') == std::string_view::npos &&
           std::ranges::none_of(Common::Split(path, "/"), isOdd);
}

std::string encodePath(std::string_view path) {
    std::string encoded;
    // Unsigned, because isalnum() is undefined for the negative values that a signed char could
    // hold.
    for (const unsigned char byte : path) {
        const bool plain =
            std::isalnum(byte) || std::string_view("/-_.~").find(byte) != std::string_view::npos;
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::optional<FileMap::File> readFile(const json& value) {
    // Elements after the second are ignored. A null size refuses the entry, but one that
    // integer64() cannot read counts as 0 below.
    if (!value.is_array() || value.size() < 2 || !value[0].is_string() || value[1].is_null())
        return std::nullopt;
    auto digest = value[0].get<std::string>();
    std::ranges::transform(digest, digest.begin(), [](unsigned char digit) { return std::tolower(digit); });

    // 2^63 / 2^40 = 2^23, so some eight million entries of the largest size still fit in a 64-bit
    // sum.
    constexpr std::int64_t kLargest = std::int64_t{1} << 40;  // so that no sum of sizes overflows
    return FileMap::File{digest,
                         std::clamp<std::int64_t>(Json::integer64(value[1]).value_or(0), 0, kLargest)};
}

}  // namespace

std::optional<FileMap> FileMap::fromServer(std::string_view text, int version) {
    const json object = Json::parse(text);
    if (!object.is_object()) return std::nullopt;

    FileMap map;
    for (const auto& [key, value] : object.items()) {
        const auto slash = key.find('/');
        const bool hasFolder = slash != std::string::npos;
        // Only the first folder is cut: "12/ui/a.png" installs as "ui/a.png" and keeps
        // "12/ui/a.png" as its source. With version 15, a bare "b.png" gets the source "15/b.png".
        const std::string name = hasFolder ? key.substr(slash + 1) : key;
        auto file = readFile(value);
        // Duplicates are judged by the shortened name: "12/a.png" and "13/a.png" would both
        // install as "a.png", so the whole map is refused.
        if (!file || !isPlainRelativePath(key) || map.files.contains(name)) {
            trace("malformed file map entry \"{}\"", key);
            return std::nullopt;
        }
        file->source = encodePath(hasFolder ? key : fmt::format("{}/{}", version, key));
        map.files.emplace(name, std::move(*file));
    }
    return map;
}

FileMap FileMap::fromStored(std::string_view text) {
    const json object = Json::parse(text);
    FileMap map;
    for (const auto& [name, value] : object.items()) {
        if (auto file = readFile(value)) map.files.emplace(name, std::move(*file));
    }
    return map;
}

std::string FileMap::toStored() const {
    json object = json::object();
    for (const auto& [name, file] : files) {
        object[name] = json::array({file.digest, file.size});
    }
    return Json::write(object);
}

std::optional<std::string> FileMap::digestOf(const std::string& name) const {
    const auto entry = files.find(name);
    if (entry == files.end()) return std::nullopt;
    return entry->second.digest;
}

}  // namespace moonharbor
