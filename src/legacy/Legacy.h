// Every service of the earlier game. Its host owns one beside the Client, and clears the scene before
// destroying it, because screens say goodbye to these services as they go.
#pragma once

#include "legacy/chat/ChatLogic.h"
#include "legacy/friends/FriendsData.h"
#include "legacy/hero/Hero.h"
#include "legacy/hero/HeroListOptions.h"
#include "legacy/item/BagData.h"
#include "legacy/item/ItemCmd.h"
#include "legacy/managers/LoadManager.h"
#include "legacy/managers/MapManager.h"
#include "legacy/managers/UnitManager.h"
#include "legacy/ports/Announce.h"
#include "legacy/ports/FightFigures.h"
#include "legacy/ports/GuideManager.h"
#include "legacy/ports/GuildData.h"
#include "legacy/ports/MemoryStores.h"
#include "legacy/ports/PlayerFields.h"
#include "legacy/ui/CommonScreens.h"
#include "legacy/ui/FormationState.h"
#include "legacy/ui/ScreenRegistry.h"
#include "legacy/ui/VictorySlot.h"
#include "native/AsyncImageLoader.h"

namespace moonharbor::legacy {

struct Legacy {
    Legacy() { registerCommonScreens(screens); }

    PlayerFields player;
    Hero hero;
    HeroListOptions heroList;
    BagData bag;
    ChatLogic chat;
    FriendsData friends;
    GuildData guild;
    Announce announce;
    ItemCmd commands;
    GuideManager guide;
    ScreenRegistry screens;

    TZ::AsyncImageLoader imageLoader;
    FightFigures figures;
    MemoryStores stores;
    LoadManager pools;
    MapManager maps;
    UnitManager units;
    VictorySlot victory;
    FormationState formation;
};

}  // namespace moonharbor::legacy
