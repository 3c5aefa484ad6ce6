/*
 * Makes a shared texture for a path from the header of its picture file, without reading pixels,
 * and hands the same one to later callers. The map is itself an owner of each texture it lists,
 * which is why the user counts below allow for one more.
 */
#include "engine/render/TextureCache.h"

#include <fmt/core.h>

#include "engine/io/Files.h"

namespace moonharbor::engine {

TexturePtr TextureCache::addImage(const std::string& path) {
    if (TexturePtr known = find(path)) return known;
    const Files& files = Files::getInstance();
    const std::string file = files.fullPath(path);
    const std::optional<Bitmap::Header> header = files.exists(path) ? Bitmap::readHeader(file) : std::nullopt;
    // A failure is not remembered, so a later call looks for the file again.
    if (!header) return nullptr;
    return textures_[path] = std::make_shared<Texture>(path, file, header->size, header->opaque);
}

Scheduler::Id TextureCache::addImageAsync(const std::string& path, std::function<void(TexturePtr)> onLoaded) {
    // The path is captured by value because the caller's string may be gone when the timer fires.
    // The callback gets null if the picture could not be added.
    return Scheduler::getInstance().scheduleOnce([path, onLoaded = std::move(onLoaded)] {
        const TexturePtr texture = getInstance().addImage(path);
        if (onLoaded) onLoaded(texture);
    });
}

TexturePtr TextureCache::find(const std::string& path) const {
    const auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    textures_.erase(path);
}

void TextureCache::removeUnusedTextures() {
    // A count of one means that the map is the last owner.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string info;
    float total = 0;
    for (const auto& [path, texture] : textures_) {
        const Size size = texture->getSize();
        const float kilobytes = size.width * size.height * sizeof(Color) / 1024;
        total += kilobytes;
        info += fmt::format("\"{}\" {} x {}, {} users, {:.0f} KB\n", path, size.width, size.height,
                            texture.use_count() - 1, kilobytes);
    }
    return info + fmt::format("{} textures, {:.2f} MB", textures_.size(), total / 1024);
}

}  // namespace moonharbor::engine
