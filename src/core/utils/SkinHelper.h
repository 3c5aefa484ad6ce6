// Picks nodes out of a layout, for a screen that builds a control from part of another's layout, as a cell
// without some of its children; no screen of this client does yet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Skin.h"

namespace moonharbor::SkinHelper {

/// A node of the same name, type and box that shares all of the children, or only the named ones.
inline Skin CopyControlSkin(const Skin& skin, const std::optional<std::vector<std::string>>& names = {}) {
    Skin copy{skin.name, skin.type, skin.x, skin.y, skin.width, skin.height};
    for (const auto& child : skin.children) {
        for (const auto& name : names.value_or(std::vector{child->name})) {
            if (name == child->name) copy.children.push_back(child);
        }
    }
    return copy;
}

/// The first child of that name, or null.
inline SkinPtr getChildSkin(const Skin& skin, std::string_view name) {
    for (const auto& child : skin.children) {
        if (child->name == name) return child;
    }
    return nullptr;
}

}  // namespace moonharbor::SkinHelper
