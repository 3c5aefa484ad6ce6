// The files of one resource version, by the name they are installed under.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace moonharbor {

struct FileMap {
    struct File {
        std::string digest;  ///< MD5, in lower case
        std::int64_t size = 0;
        std::string source;  ///< its URL path under the resource address; empty in a stored map
    };

    std::map<std::string, File> files;

    /// The map that the resource server announces for `version`. A key with a "/" begins with the version
    /// folder that holds the file. Absent when the map or any entry is malformed, as is one whose name could
    /// lead out of a folder.
    static std::optional<FileMap> fromServer(std::string_view text, int version);

    /// Whatever can be read of a text that toStored() gave.
    static FileMap fromStored(std::string_view text);
    std::string toStored() const;

    std::optional<std::string> digestOf(const std::string& name) const;
};

}  // namespace moonharbor
