#include "engine/io/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moonharbor::engine {

MappedFile::MappedFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat facts {};
    if (fstat(file, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size > 0) {
        const auto size = static_cast<std::size_t>(facts.st_size);
        void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
        if (data != MAP_FAILED) {
            data_ = static_cast<const unsigned char*>(data);
            size_ = size;
        }
    }
    close(file);
}

MappedFile::~MappedFile() {
    if (data_) munmap(const_cast<unsigned char*>(data_), size_);
}

void MappedFile::letGoOfPages() const {
    // A private mapping that is never written holds only the file's own pages, so nothing is lost.
    if (data_) madvise(const_cast<unsigned char*>(data_), size_, MADV_DONTNEED);
}

}  // namespace moonharbor::engine
