// The build variant chosen with -DPLATFORM_NAME.
#pragma once

#include <string_view>

namespace moonharbor {

std::string_view getPlatformName();

}  // namespace moonharbor
