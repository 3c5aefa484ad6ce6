// The graphics context's copies of the textures. A copy is made when its texture is first drawn and deleted
// once the texture is gone; no pixels stay in the program's own memory.
#pragma once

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

    void bind(const TexturePtr& texture, Filter filter);

    /// Directs drawing into the texture, or into the window when it is null.
    void bindTarget(const TexturePtr& texture, bool withStencil);

    void deleteUnused();

private:
    struct Copy;

    Copy& copyOf(const TexturePtr& texture, const Bitmap* pixels = nullptr);
    void findNewFiles(const Canvas& canvas, std::vector<TexturePtr>& found) const;

    std::map<std::weak_ptr<Texture>, std::unique_ptr<Copy>, std::owner_less<>> copies_;
    bool canMipmap_;
};

}  // namespace moonharbor::engine
