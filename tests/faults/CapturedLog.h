// Keeps what this process writes to its log, for as long as it exists.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace moonharbor::test {

class CapturedLog {
public:
    CapturedLog() : usual_(std::exchange(stdout, open_memstream(&bytes_, &size_))) {}
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// Passes everything on, since the test's own failures were written there too.
    ~CapturedLog() {
        std::fclose(std::exchange(stdout, usual_));
        std::fwrite(bytes_, 1, size_, stdout);
        std::free(bytes_);
    }

    std::string text() const {
        std::fflush(stdout);
        return {bytes_, size_};
    }

private:
    char* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* usual_;
};

}  // namespace moonharbor::test
