// Reads a layout from its JSON text.
#pragma once

#include <string_view>

#include "core/base/Skin.h"

namespace moonharbor {

/// Throws a ContractError that names `origin` and the faulty node.
SkinPtr parseSkin(std::string_view json, std::string_view origin);

}  // namespace moonharbor
