// Every service of the earlier game. Its host owns one beside the Client, and clears the scene before
// destroying it, because screens say goodbye to these services as they go.
#pragma once

#include "legacy/hero/Hero.h"
#include "legacy/item/BagData.h"
#include "legacy/item/ItemCmd.h"
#include "legacy/ports/GuideManager.h"
#include "legacy/ports/PlayerFields.h"
#include "legacy/ui/CommonScreens.h"
#include "legacy/ui/ScreenRegistry.h"

namespace moonharbor::legacy {

struct Legacy {
    Legacy() { registerCommonScreens(screens); }

    PlayerFields player;
    Hero hero;
    BagData bag;
    ItemCmd commands;
    GuideManager guide;
    ScreenRegistry screens;
};

}  // namespace moonharbor::legacy
