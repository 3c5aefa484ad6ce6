// What the rest of the game does when memory runs short. An unset hook does nothing.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/base/Service.h"

namespace moonharbor::legacy {

struct MemoryStores : Service<MemoryStores> {
    std::function<void(std::string_view key, std::string_view text)> saveAction = [](auto, auto) {};

    std::function<void()> clearUserPanels = [] {};       // of the arena
    std::function<void()> clearTombPanels = [] {};       // of the tomb screen
    std::function<void()> clearOtherFormatData = [] {};  // another player's formation

    /// Drops every loaded data table but those named.
    std::function<void(std::span<const std::string_view>)> ClearDataExceptList = [](auto) {};
};

}  // namespace moonharbor::legacy
