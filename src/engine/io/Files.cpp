/*
 * Turns resource paths into file paths and reads through them; exists and read both resolve by
 * fullPath, so they agree on the file.
 */
#include "engine/io/Files.h"

#include <filesystem>

#include "engine/io/PrivateFile.h"

namespace moonharbor::engine {

namespace fs = std::filesystem;

// Appending an empty path adds the closing separator.
Files::Files(std::string resourceRoot, std::string writablePath)
    : resourceRoot_(std::move(resourceRoot)), writablePath_(fs::absolute(std::move(writablePath)) / "") {}

std::string Files::fullPath(std::string_view path) const {
    const fs::path root(resourceRoot_);
    if (!path.starts_with("res/")) {
        std::error_code unreadable;
        // An absolute path replaces whatever stands before it, so both joins yield it unchanged.
        if (const fs::path inner = root / "res" / path; fs::exists(inner, unreadable)) return inner;
    }
    return root / path;
}

bool Files::exists(std::string_view path) const {
    std::error_code unreadable;
    return fs::is_regular_file(fullPath(path), unreadable);
}

std::optional<std::string> Files::read(std::string_view path) const {
    return readFile(fullPath(path));
}

}  // namespace moonharbor::engine
