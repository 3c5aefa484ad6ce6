/*
 * Keeps a GL texture for each pair of texture and halvings in use, and fills those of picture
 * files from decoded strips. prepare begins a new frame number; findWanted stamps the copies that
 * the canvas uses with it and collects the pictures that have none. Only when some are missing are
 * hidden copies thinned out and files decoded. bind and bindTarget fetch a copy or make one
 * without pixels, so prepare has to run before a file's picture is drawn. Creating, using and
 * destroying copies all need the GL context current.
 */
#include "engine/render/GpuTextures.h"

#include <algorithm>
#include <functional>
#include <set>

#include <GLES2/gl2.h>

#include "engine/base/Allocator.h"
#include "engine/render/Canvas.h"
#include "engine/render/Decoders.h"

namespace moonharbor::engine {
namespace {

/// Of pictures that the frame does not show, this much is kept when others are loaded.
constexpr std::size_t kHiddenBytes = 12 << 20;

}  // namespace

// Owns its GL names. The framebuffer and stencil stay 0 until bindTarget first needs them, and
// `bytes` counts the colour pixels alone.
struct GpuTextures::Copy {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    std::size_t bytes;
    std::uint64_t lastShown = 0;  // the frame's number

    // The storage starts with undefined pixels, which a write or a drawing pass has to fill.
    Copy(int width, int height) : bytes(sizeof(Color) * width * height) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // GL's default filter expects mipmaps, and ES 2.0 samples a texture whose sides are not
        // powers of two only when it is clamped and has none. Without these settings such a
        // texture would read as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }

    void write(int x, int y, const Bitmap& bitmap) const {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }

    // GL ignores the name 0, so parts that were never made need no test.
    ~Copy() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &texture);
    }
};

GpuTextures::GpuTextures() {
    allocator::setUp();  // for a program that has not
}

GpuTextures::~GpuTextures() = default;

// Goes through nested passes first. A picture used by several batches is collected once for each
// number of halvings.
void GpuTextures::findWanted(const Canvas& canvas, std::vector<Wanted>& found) {
    for (const Canvas& pass : canvas.getPasses())
        findWanted(pass, found);
    // A picture under an opaque one is kept as if shown, but not loaded for it.
    for (const Material& hidden : canvas.getHidden()) {
        const Copies& copies = copies_[hidden.halvings];
        if (const auto copy = copies.find(hidden.texture); copy != copies.end())
            copy->second->lastShown = frame_;
    }
    for (const Batch& batch : canvas.getBatches()) {
        const TexturePtr& texture = batch.material.texture;
        if (!texture || texture->getFile().empty()) continue;
        const Wanted wanted{texture, batch.material.halvings};
        const Copies& copies = copies_[wanted.halvings];
        if (const auto copy = copies.find(texture); copy != copies.end()) {
            copy->second->lastShown = frame_;
        } else if (std::ranges::find(found, wanted) == found.end()) {
            found.push_back(wanted);
        }
    }
}

// Keeps the most recently shown copies up to the limit. With three hidden ones of 5 MiB the total
// runs 5, 10, 15, so the third, hidden longest, goes. The total keeps growing past the limit, so
// everything older goes too, however small.
void GpuTextures::deleteLongestHidden() {
    std::vector<std::unique_ptr<Copy>*> hidden;
    for (Copies& copies : copies_) {
        for (auto& [source, copy] : copies) {
            // Only a texture with a file can be loaded again, so the pixels of others are never
            // given up here.
            const TexturePtr texture = source.lock();
            if (texture && !texture->getFile().empty() && copy->lastShown != frame_) hidden.push_back(&copy);
        }
    }
    std::ranges::sort(hidden, std::greater(), [](const auto* copy) { return (*copy)->lastShown; });
    for (std::size_t bytes = 0; std::unique_ptr<Copy> * copy : hidden) {
        bytes += (*copy)->bytes;
        if (bytes > kHiddenBytes) copy->reset();
    }
    // findWanted uses the copies it finds without a null test, so emptied entries must leave the
    // map at once.
    eraseUnused();
}

std::vector<std::string> GpuTextures::prepare(const Canvas& canvas) {
    // The number has to change before findWanted stamps copies, or those of the last frame would
    // still count as shown.
    ++frame_;
    std::vector<Wanted> wanted;
    findWanted(canvas, wanted);
    if (wanted.empty()) return {};
    // Deleting first frees memory before the new copies take theirs.
    deleteLongestHidden();

    // The largest takes longest, so it begins first.
    std::ranges::sort(wanted, std::greater(), [](const Wanted& entry) {
        return entry.texture->getSize().width * entry.texture->getSize().height;
    });
    std::vector<Decoders::Job> jobs;
    jobs.reserve(wanted.size());
    // Jobs keep the order of `wanted`, so a result's job number also indexes `wanted`, `begun` and
    // `lost`.
    for (const auto& [texture, halvings] : wanted)
        jobs.push_back({texture->getFile(), halvings});

    std::vector<std::string> damaged;
    std::vector<bool> begun(wanted.size()), lost(wanted.size());
    Decoders decoders(std::move(jobs));
    while (auto next = decoders.next()) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop's condition checks it
        Decoders::Result& result = *next;
        if (lost[result.job]) continue;
        const auto& [texture, halvings] = wanted[result.job];
        std::unique_ptr<Copy>& copy = copies_[halvings][texture];
        if (!result.strip) {
            lost[result.job] = true;
            texture->markDamaged();
            damaged.push_back(texture->getPath());
            begun[result.job] = false;  // its copy begins again, transparent
            // One clear pixel, clamped at its edges, looks transparent at any size. It replaces a
            // copy that earlier strips may have partly filled, and later strips of the job are
            // skipped.
            result.strip = {0, 1, Bitmap::filled(1, 1, {0, 0, 0, 0})};
        }
        const auto& [top, height, pixels] = *result.strip;
        if (!begun[result.job]) {
            begun[result.job] = true;
            // The first strip to arrive makes the copy: `height` is that of the whole picture,
            // while `pixels` may hold only some rows of it.
            copy = std::make_unique<Copy>(pixels.width, height);
            copy->lastShown = frame_;
        }
        copy->write(0, top, pixels);
    }
    allocator::giveBackFreePages();
    return damaged;
}

// A new copy takes the texture's full size, whatever the halvings.
GpuTextures::Copy& GpuTextures::copyOf(const TexturePtr& texture, int halvings) {
    std::unique_ptr<Copy>& copy = copies_[halvings][texture];
    const Size size = texture->getSize();
    if (!copy) copy = std::make_unique<Copy>(static_cast<int>(size.width), static_cast<int>(size.height));
    return *copy;
}

void GpuTextures::bind(const TexturePtr& texture, int halvings) {
    const Copy& copy = copyOf(texture, halvings);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // Writing binds this same texture again, so it is still the bound one afterwards.
    for (const auto& [x, y, bitmap] : texture->takePatches())
        copy.write(x, y, bitmap);
}

void GpuTextures::bindTarget(const TexturePtr& texture, bool withStencil) {
    if (!texture) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Copy& copy = copyOf(texture);
    const bool isNew = copy.framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    // A stencil is added the first time one is asked for and then stays attached, even for passes
    // without one.
    if (withStencil && copy.stencil == 0) {
        const Size size = texture->getSize();
        glGenRenderbuffers(1, &copy.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, copy.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(size.width),
                              static_cast<GLsizei>(size.height));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.stencil);
    }
}

int GpuTextures::count() const {
    // The set merges sizes: a texture with copies at 0 and 1 halvings counts once.
    std::set<std::weak_ptr<Texture>, std::owner_less<>> textures;
    for (const Copies& copies : copies_) {
        for (const auto& [source, copy] : copies)
            textures.insert(source);
    }
    return static_cast<int>(textures.size());
}

void GpuTextures::deleteUnused() {
    // It is called every frame, and most frames end no texture.
    const unsigned ended = Texture::endedCount();
    if (ended == endedSeen_) return;
    endedSeen_ = ended;
    eraseUnused();
}

// Keys are ordered by owner, not by address, so an expired one keeps its place in the map and can
// still be erased.
void GpuTextures::eraseUnused() {
    for (Copies& copies : copies_)
        std::erase_if(copies, [](const auto& entry) { return entry.first.expired() || !entry.second; });
}

}  // namespace moonharbor::engine
