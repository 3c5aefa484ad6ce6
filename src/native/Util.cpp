#include "native/Util.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <malloc.h>
#include <openssl/evp.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace moonharbor::TZ {

namespace fs = std::filesystem;

namespace {

class Digest {
public:
    explicit Digest(const EVP_MD* algorithm) {
        require(context_ && EVP_DigestInit_ex(context_.get(), algorithm, nullptr) == 1, "digest unavailable");
    }

    Digest& add(std::string_view bytes) {
        EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
        return *this;
    }

    std::string finish() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
        unsigned count = 0;
        EVP_DigestFinal_ex(context_.get(), bytes.data(), &count);
        std::string hex;
        for (unsigned i = 0; i < count; ++i) {
            hex += fmt::format("{:02x}", bytes[i]);
        }
        return hex;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

/// Renames that can be taken back.
class Moves {
public:
    void move(const fs::path& from, const fs::path& to) {
        fs::create_directories(to.parent_path());
        fs::rename(from, to);
        done_.emplace_back(from, to);
    }

    void undo() {
        for (; !done_.empty(); done_.pop_back()) {
            std::error_code ignored;
            fs::rename(done_.back().second, done_.back().first, ignored);
        }
    }

private:
    std::vector<std::pair<fs::path, fs::path>> done_;
};

std::vector<fs::path> listFiles(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder));
    }
    return names;
}

}  // namespace

std::string Util::MD5(std::string_view text) {
    return Digest(EVP_md5()).add(text).finish();
}

std::string Util::sha256(std::string_view text) {
    return Digest(EVP_sha256()).add(text).finish();
}

std::optional<std::string> Util::getFileMD5(std::string_view path) {
    const auto& files = engine::Files::getInstance();
    if (!files.exists(path)) return std::nullopt;

    std::ifstream file(files.fullPath(path), std::ios::binary);
    Digest digest(EVP_md5());
    std::array<char, 1 << 14> block{};
    while (file.read(block.data(), block.size()), file.gcount() > 0) {
        digest.add({block.data(), static_cast<std::size_t>(file.gcount())});
    }
    if (!file.eof()) return std::nullopt;
    return digest.finish();
}

bool Util::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool Util::moveDirectory(const std::string& from, const std::string& to) {
    // What gets replaced is parked here until every move has succeeded.
    std::string replaced = fs::path(from) / ".replaced-XXXXXX";
    if (!mkdtemp(replaced.data())) return false;

    std::error_code ignored;
    Moves moves;
    bool moved = true;
    try {
        for (const auto& name : listFiles(from)) {
            if (fs::is_regular_file(to / name)) moves.move(to / name, replaced / name);
            moves.move(from / name, to / name);
        }
    } catch (const fs::filesystem_error& error) {
        trace("moveDirectory: {}", error.what());
        moves.undo();
        moved = false;
    }
    fs::remove_all(replaced, ignored);
    return moved;
}

void Util::printLeaks() {
    const auto heap = mallinfo2();
    trace("printLeaks: {} bytes of heap in use", heap.uordblks + heap.hblkhd);
}

}  // namespace moonharbor::TZ
