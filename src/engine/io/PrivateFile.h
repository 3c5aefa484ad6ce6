// Whole-file access for the small files that hold a player's data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moonharbor::engine {

/// Absent unless `path` names a readable regular file.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file atomically, readable by its owner only, creating its folder if need be.
[[nodiscard]] bool writePrivateFile(const std::string& path, std::string_view bytes);

}  // namespace moonharbor::engine
