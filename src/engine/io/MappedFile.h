// A file mapped read-only into memory, for fonts that are read in place: the pages that have been read count
// as the process's own until they are let go.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace moonharbor::engine {

class MappedFile {
public:
    /// Empty when `path` cannot be mapped.
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    /// Valid for the object's lifetime.
    std::span<const unsigned char> bytes() const { return {data_, size_}; }
    bool empty() const { return size_ == 0; }

    /// Drops the pages read so far from the process; they come back from the system's file cache when read
    /// again, unchanged.
    void letGoOfPages() const;

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace moonharbor::engine
