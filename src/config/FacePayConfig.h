// A price list for the poses, in the form of the item catalogue. It is not on sale: nothing reads it.
#pragma once

#include "config/FaceConfig.h"

namespace moonharbor::FacePayConfig {

std::span<const FaceItem> items();

}  // namespace moonharbor::FacePayConfig
