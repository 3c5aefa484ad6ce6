// A fresh directory that is removed with all its files.
#pragma once

#include <string>
#include <string_view>

namespace moonharbor::test {

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    /// Ends with "/".
    const std::string& path() const { return path_; }

    /// Writes a file, making its folders, and answers its full path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace moonharbor::test
