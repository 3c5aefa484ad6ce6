#include "engine/render/GpuTextures.h"

#include <algorithm>
#include <future>

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include "engine/base/SdlThreadScope.h"
#include "engine/render/Canvas.h"

namespace moonharbor::engine {

struct GpuTextures::Copy {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    GLint minFilter = GL_LINEAR;
    bool hasMipmaps = false;

    ~Copy() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &texture);
    }
};

// Sheets are not powers of two, and plain ES 2.0 has mipmaps only for those that are.
GpuTextures::GpuTextures() : canMipmap_(SDL_GL_ExtensionSupported("GL_OES_texture_npot")) {}

GpuTextures::~GpuTextures() = default;

void GpuTextures::findNewFiles(const Canvas& canvas, std::vector<TexturePtr>& found) const {
    for (const Canvas& pass : canvas.getPasses())
        findNewFiles(pass, found);
    for (const Batch& batch : canvas.getBatches()) {
        const TexturePtr& texture = batch.material.texture;
        if (texture && !texture->getFile().empty() && !copies_.contains(texture) &&
            std::ranges::find(found, texture) == found.end()) {
            found.push_back(texture);
        }
    }
}

std::vector<std::string> GpuTextures::prepare(const Canvas& canvas) {
    constexpr std::size_t kDecodersAtOnce = 4;
    std::vector<TexturePtr> textures;
    findNewFiles(canvas, textures);

    std::vector<std::string> damaged;
    std::vector<std::future<std::optional<Bitmap>>> decoders;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        while (decoders.size() < std::min(i + kDecodersAtOnce, textures.size())) {
            decoders.push_back(std::async(std::launch::async, [file = textures[decoders.size()]->getFile()] {
                const SdlThreadScope scope;
                return Bitmap::load(file);
            }));
        }
        std::optional<Bitmap> pixels = decoders[i].get();
        if (!pixels) {
            damaged.push_back(textures[i]->getPath());
            pixels = Bitmap::filled(1, 1, {0, 0, 0, 0});
        }
        copyOf(textures[i], &*pixels);
    }
    return damaged;
}

GpuTextures::Copy& GpuTextures::copyOf(const TexturePtr& texture, const Bitmap* pixels) {
    std::unique_ptr<Copy>& copy = copies_[texture];
    if (copy) return *copy;

    copy = std::make_unique<Copy>();
    glGenTextures(1, &copy->texture);
    glBindTexture(GL_TEXTURE_2D, copy->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, copy->minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Size size = texture->getSize();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels ? pixels->width : static_cast<GLsizei>(size.width),
                 pixels ? pixels->height : static_cast<GLsizei>(size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels ? pixels->pixels.data() : nullptr);
    return *copy;
}

void GpuTextures::bind(const TexturePtr& texture, Filter filter) {
    Copy& copy = copyOf(texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    for (const auto& [x, y, bitmap] : texture->takePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }

    const bool mipmapped = filter == Filter::Mipmapped && canMipmap_;
    if (mipmapped && !std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint minFilter = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    if (std::exchange(copy.minFilter, minFilter) != minFilter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    }
}

void GpuTextures::bindTarget(const TexturePtr& texture, bool withStencil) {
    if (!texture) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Copy& copy = copyOf(texture);
    const bool isNew = copy.framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    if (withStencil && copy.stencil == 0) {
        const Size size = texture->getSize();
        glGenRenderbuffers(1, &copy.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, copy.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(size.width),
                              static_cast<GLsizei>(size.height));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.stencil);
    }
}

void GpuTextures::deleteUnused() {
    std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace moonharbor::engine
