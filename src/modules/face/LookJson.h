// The JSON text in which a look is kept on the device: a record of slots by part key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/FaceLook.h"

namespace moonharbor {

std::string lookToJson(const FaceLook& look);

/// None for a text that is not a look.
std::optional<FaceLook> lookFromJson(std::string_view text);

}  // namespace moonharbor
