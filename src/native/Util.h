// The native utility object: digests and folders. Digests are lower-case hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moonharbor::TZ {

struct Util {
    static std::string MD5(std::string_view text);
    /// The digest that the HTTP API's signatures use.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name the earlier game's HTTP signing calls
    static std::string _MD5(std::string_view text) { return MD5(text); }
    static std::string sha256(std::string_view text);

    /// A relative path names one of the client's resources. Absent for a file that cannot be read.
    static std::optional<std::string> getFileMD5(std::string_view path);

    /// With its parents; harmless when it exists.
    static bool createDirectory(const std::string& path);

    /// Moves every file of `from` to the same place under `to`, replacing what is there. All or nothing:
    /// after a failure both folders hold the files they held before.
    static bool moveDirectory(const std::string& from, const std::string& to);

    /// Logs how much heap memory is in use.
    static void printLeaks();
};

}  // namespace moonharbor::TZ
