// Whole-file access for the small files that hold a player's data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moonharbor::engine {

/// Absent unless `path` names a readable regular file.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file atomically, readable by its owner only, creating its folder if need be. The bytes go
/// to a draft beside it first, which the writer holds locked until it has taken the file's place.
[[nodiscard]] bool writePrivateFile(const std::string& path, std::string_view bytes);

/// Removes the drafts of the file that writes cut short by the end of their process left behind, with the
/// player's data in them. A draft that a live process is writing, in this directory too, is left alone.
void removeAbandonedDrafts(const std::string& path);

}  // namespace moonharbor::engine
