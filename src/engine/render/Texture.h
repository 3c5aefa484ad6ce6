// A picture that can be drawn. It only says where its pixels come from; the renderer fetches them when it
// first draws it, so everything else works without a graphics context.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Bitmap.h"

namespace moonharbor::engine {

class Texture {
public:
    /// Pixels that wait to be written at (x, y) from the top-left.
    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    /// The picture in `file`, known to the game as `path`; `opaque` if none of its pixels lets anything
    /// through.
    Texture(std::string path, std::string file, Size size, bool opaque = false)
        : path_(std::move(path)), file_(std::move(file)), size_(size), opaque_(opaque) {}

    /// A blank one, to be patched or drawn into.
    explicit Texture(Size size) : size_(size) {}

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() { ended_.fetch_add(1, std::memory_order_relaxed); }

    /// How many textures have ended so far, on any thread: what keeps something for each of them need only
    /// look again when this changes.
    static unsigned endedCount() { return ended_.load(std::memory_order_relaxed); }

    Size getSize() const { return size_; }
    const std::string& getPath() const { return path_; }
    const std::string& getFile() const { return file_; }
    bool isOpaque() const { return opaque_; }

    /// Its pixels could not be read, so it shows nothing.
    void markDamaged() { damaged_ = true; }
    bool isDamaged() const { return damaged_; }

    void write(Patch patch) { patches_.push_back(std::move(patch)); }
    std::vector<Patch> takePatches() { return std::exchange(patches_, {}); }

    /// Counts the times it has been drawn into.
    unsigned getVersion() const { return version_; }
    void markRedrawn() { ++version_; }

private:
    std::string path_;
    std::string file_;
    Size size_;
    bool opaque_ = false;
    bool damaged_ = false;
    std::vector<Patch> patches_;
    unsigned version_ = 0;

    inline static std::atomic<unsigned> ended_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace moonharbor::engine
