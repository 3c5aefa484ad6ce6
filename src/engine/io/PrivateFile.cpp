#include "engine/io/PrivateFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace moonharbor::engine {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::error_code unreadable;
    if (!fs::is_regular_file(path, unreadable)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writePrivateFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);

    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());  // mode 0600
    if (file < 0) return false;
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    if (close(file) == 0 && written) {
        fs::rename(draft, path, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

}  // namespace moonharbor::engine
