// Rules that hold across the game's modules.
#pragma once

#include <string_view>

namespace moonharbor::PublicLogic {

/// The level at which a module opens. This game has no levels, so each is open from the first.
constexpr int getOpenLv(std::string_view /*moduleName*/) {
    return 1;
}

}  // namespace moonharbor::PublicLogic
