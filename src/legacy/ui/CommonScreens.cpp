#include "legacy/ui/CommonScreens.h"

#include "legacy/ui/ScreenRegistry.h"

namespace moonharbor::legacy {

void registerCommonScreens([[maybe_unused]] ScreenRegistry& registry) {}

}  // namespace moonharbor::legacy
