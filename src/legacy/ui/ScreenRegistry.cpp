/*
 * Looks up the factory for a path and its argument types, and hands the finished request to
 * UIManager in the way the caller chose. The header's templates build the request before open
 * runs, so an empty one means that find returned null.
 */
#include "legacy/ui/ScreenRegistry.h"

#include "core/managers/UIManager.h"
#include "engine/base/Log.h"

namespace moonharbor::legacy {

// The signature is the typeid of a FactoryOf, which is what allows request to cast the result with
// static_cast.
const ScreenRegistry::Factory* ScreenRegistry::find(std::string_view path, std::type_index signature) const {
    const auto found = factories_.find(path);
    if (found == factories_.end() || !found->second.contains(signature)) return nullptr;
    return found->second.at(signature).get();
}

Control* ScreenRegistry::open(Way way, std::string_view path, std::optional<ScreenRequest> request) const {
    if (!request) {
        trace("cannot open {}: {}", path, has(path) ? "it takes other arguments" : "no such screen");
        return nullptr;
    }
    auto& manager = UIManager::getInstance();
    if (way == Way::AddChild) return manager.addChildUI(std::move(*request));
    if (way == Way::Replace) return manager.replaceUI(std::move(*request));
    return manager.addUI(std::move(*request));
}

}  // namespace moonharbor::legacy
