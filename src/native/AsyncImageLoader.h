// Loads pictures into the texture cache on a later frame, and tells every registered handler of each.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"

namespace moonharbor::TZ {

class AsyncImageLoader : public Service<AsyncImageLoader> {
public:
    /// The texture is null for a file that is missing or no picture.
    using Handler = std::function<void(const std::string& path, const engine::TexturePtr& texture)>;
    /// The handler is registered for as long as this is held.
    using Registration = std::shared_ptr<const Handler>;

    [[nodiscard]] Registration registerScriptHandler(Handler handler);
    void addImage(const std::string& path);

private:
    void report(const std::string& path, const engine::TexturePtr& texture);

    std::vector<std::weak_ptr<const Handler>> handlers_;
};

}  // namespace moonharbor::TZ
