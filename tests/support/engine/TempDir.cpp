/*
 * Makes a uniquely named directory under the system's temporary folder and deletes the whole tree
 * again when the object goes.
 */
#include "support/engine/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Contract.h"

namespace moonharbor::test {

namespace fs = std::filesystem;

TempDir::TempDir() : path_(fs::temp_directory_path() / "moonharbor-XXXXXX") {
    require(mkdtemp(path_.data()) != nullptr, "cannot make a temporary directory");
    // The slash waits until now because mkdtemp needs the X's at the very end of the string, where
    // it overwrites them in place.
    path_ += '/';
}

TempDir::~TempDir() {
    // With an error code, remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace moonharbor::test
