// The button bar of the earlier game's main screen.
#pragma once

#include <string>

#include "core/base/Stage.h"

namespace moonharbor::legacy {

/// Null outside the main scene, and where its root screen has no such button.
inline Control* mainButton(const std::string& name) {
    const auto& stage = Stage::getInstance();
    return stage.isScene("main") ? stage.currentScene().getUI().findChild("mainBtn2." + name) : nullptr;
}

}  // namespace moonharbor::legacy
