#include "legacy/ui/CommonScreens.h"

#include "legacy/ui/HeroRec2UI.h"
#include "legacy/ui/HeroRecUI.h"
#include "legacy/ui/ScreenRegistry.h"

namespace moonharbor::legacy {

void registerCommonScreens(ScreenRegistry& registry) {
    registry.add<HeroRecUI>("src/ui/HeroRecUI");
    registry.add<HeroRec2UI>("src/ui/HeroRec2UI");
}

}  // namespace moonharbor::legacy
