// Whether a feature is open to the player yet.
#pragma once

#include <string_view>

#include "legacy/config/OpenLvConfig.h"
#include "legacy/ports/PlayerFields.h"

namespace moonharbor::legacy::PublicLogic {

/// A module goes by its building's name; one without a building is always open.
inline bool checkModuleOpen(std::string_view module) {
    const auto* row = rowWith(OpenLvConfig::kRows, &OpenLvConfig::Row::pic, module);
    return !row || PlayerFields::getInstance().lv >= row->charLv;
}

}  // namespace moonharbor::legacy::PublicLogic
