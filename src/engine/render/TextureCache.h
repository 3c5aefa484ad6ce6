// One texture per picture file. Removing a texture only forgets it: whoever shows it keeps it alive.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor::engine {

class TextureCache : public Service<TextureCache> {
public:
    /// Null when the file is missing or no picture.
    TexturePtr addImage(const std::string& path);

    /// Answers on a later frame, unless the answered timer is unscheduled first.
    Scheduler::Id addImageAsync(const std::string& path, std::function<void(TexturePtr)> onLoaded);

    TexturePtr find(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeUnusedTextures();

    /// One line per texture and a total, for the log.
    std::string getCachedTextureInfo() const;

private:
    std::map<std::string, TexturePtr> textures_;
};

}  // namespace moonharbor::engine
