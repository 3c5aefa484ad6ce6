#include "platform/PlatformName.h"

namespace moonharbor {

// Only this file sees the macro, so switching variants rebuilds nothing else.
std::string_view getPlatformName() {
    return MOONHARBOR_PLATFORM_NAME;
}

}  // namespace moonharbor
