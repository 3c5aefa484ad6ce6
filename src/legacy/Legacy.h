// Every service of the earlier game. Its host owns one beside the Client, and clears the scene before
// destroying it, because screens say goodbye to these services as they go.
#pragma once

#include <memory>

#include "legacy/chat/ChatLogic.h"
#include "legacy/chat/EventHandler.h"
#include "legacy/db/FyDB.h"
#include "legacy/friends/EventHandler.h"
#include "legacy/friends/FriendsData.h"
#include "legacy/hero/Hero.h"
#include "legacy/hero/HeroListOptions.h"
#include "legacy/item/BagData.h"
#include "legacy/item/ItemCmd.h"
#include "legacy/managers/LoadManager.h"
#include "legacy/managers/MapManager.h"
#include "legacy/managers/QueueManager.h"
#include "legacy/managers/UnitManager.h"
#include "legacy/net/HttpClient.h"
#include "legacy/ports/API.h"
#include "legacy/ports/Announce.h"
#include "legacy/ports/FightFigures.h"
#include "legacy/ports/GuideManager.h"
#include "legacy/ports/GuildData.h"
#include "legacy/ports/MemoryStores.h"
#include "legacy/ports/PlayerFields.h"
#include "legacy/ports/ScenePrompts.h"
#include "legacy/settings/EventHandler.h"
#include "legacy/ui/FormationState.h"
#include "legacy/ui/ScreenRegistry.h"
#include "legacy/ui/VictorySlot.h"
#include "native/AsyncImageLoader.h"

namespace moonharbor::legacy {

class FyMsg;

class Legacy {
public:
    explicit Legacy(const API& calls = {});
    ~Legacy();

    /// Has the running client hand the messages of the chat, the friends and the settings to their handlers.
    void registerProtos();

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

    FyDB db;  // the host opens it
    QueueManager queues;
    ScenePrompts prompts;
    HttpClient http{prompts};

private:
    std::unique_ptr<FyMsg> api_;
    ChatEventHandler chatHandler_;
    FriendsEventHandler friendsHandler_;
    SettingsEventHandler settingsHandler_;
};

}  // namespace moonharbor::legacy
