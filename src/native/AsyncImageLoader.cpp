/*
 * Passes each picture from the texture cache to the handlers still registered, which the list
 * holds only weakly.
 */
#include "native/AsyncImageLoader.h"

#include "engine/render/TextureCache.h"

namespace moonharbor::TZ {

AsyncImageLoader::Registration AsyncImageLoader::registerScriptHandler(Handler handler) {
    std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
    auto registration = std::make_shared<const Handler>(std::move(handler));
    handlers_.push_back(registration);
    return registration;
}

void AsyncImageLoader::addImage(const std::string& path) {
    engine::TextureCache::getInstance().addImageAsync(path, [path](const engine::TexturePtr& texture) {
        // Looked up again on arrival, as the loader may be gone by then.
        if (auto* loader = findInstance()) loader->report(path, texture);
    });
}

void AsyncImageLoader::report(const std::string& path, const engine::TexturePtr& texture) {
    // Walks a copy, because a handler may register another and so change handlers_ during the
    // loop.
    for (const auto& entry : std::vector(handlers_)) {
        if (const Registration handler = entry.lock()) (*handler)(path, texture);
    }
}

}  // namespace moonharbor::TZ
