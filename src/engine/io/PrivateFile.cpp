#include "engine/io/PrivateFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moonharbor::engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDraftEnd = ".XXXXXX";  // mkstemp's six letters and digits

/// A writer locks its draft straight after making it; one younger than this may not be locked yet. Seconds.
constexpr std::time_t kYoungestAbandoned = 60;

bool isDraftOf(std::string_view name, std::string_view file) {
    if (name.size() != file.size() + kDraftEnd.size() || !name.starts_with(file) || name[file.size()] != '.')
        return false;
    return std::ranges::all_of(name.substr(file.size() + 1),
                               [](unsigned char c) { return std::isalnum(c) != 0; });
}

/// Whether the draft may go: old, a regular file, and held by no writer.
bool isAbandoned(int draft) {
    struct stat facts {};
    if (fstat(draft, &facts) != 0 || !S_ISREG(facts.st_mode)) return false;
    if (std::time(nullptr) - facts.st_mtime < kYoungestAbandoned) return false;
    return flock(draft, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace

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

    std::string draft = path + std::string(kDraftEnd);
    const int file = mkstemp(draft.data());  // mode 0600
    if (file < 0) return false;
    flock(file, LOCK_EX);
    // It is renamed while still locked, so that no one removes it as abandoned in between.
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    if (written) fs::rename(draft, path, error);
    close(file);
    if (written && !error) return true;
    fs::remove(draft, error);
    return false;
}

void removeAbandonedDrafts(const std::string& path) {
    const fs::path file(path);
    std::vector<fs::path> drafts;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        if (isDraftOf(entry.path().filename().native(), file.filename().native()))
            drafts.push_back(entry.path());
    }
    for (const fs::path& draft : drafts) {
        const int opened = open(draft.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (opened < 0) continue;
        if (isAbandoned(opened)) unlink(draft.c_str());
        close(opened);
    }
}

}  // namespace moonharbor::engine
