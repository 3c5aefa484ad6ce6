// The graphics context's copies of the textures. A copy is made when its texture is first drawn and deleted
// once the texture is gone; no pixels stay in the program's own memory. A file can be read again, so it is
// copied only at the sizes that are drawn, and a copy that has long been hidden makes way for new ones.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/Material.h"

namespace moonharbor::engine {

class Canvas;

class GpuTextures {
public:
    GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    /// Uploads the picture files that the canvas is the first to use, decoding them side by side. Answers
    /// the paths of those that cannot be decoded, which stay transparent.
    std::vector<std::string> prepare(const Canvas& canvas);

    void bind(const TexturePtr& texture, int halvings);

    /// Directs drawing into the texture, or into the window when it is null.
    void bindTarget(const TexturePtr& texture, bool withStencil);

    /// Deletes the copies of textures that have ended since it last looked.
    void deleteUnused();

    /// Of the textures that have a copy of any size, ended ones whose copies are still to go included.
    int count() const;

private:
    struct Copy;
    using Copies = std::map<std::weak_ptr<Texture>, std::unique_ptr<Copy>, std::owner_less<>>;

    struct Wanted {
        TexturePtr texture;
        int halvings;
        friend bool operator==(const Wanted&, const Wanted&) = default;
    };

    Copy& copyOf(const TexturePtr& texture, int halvings = 0);
    void findWanted(const Canvas& canvas, std::vector<Wanted>& found);
    void deleteLongestHidden();
    void eraseUnused();

    std::array<Copies, kMostHalvings + 1> copies_;  // by halvings
    std::uint64_t frame_ = 0;
    unsigned endedSeen_ = 0;  // of Texture::endedCount()
};

}  // namespace moonharbor::engine
