/*
 * Builds the shared services into one object, names two screens by path beside the common ones,
 * and in a separate call ties three message modules to handlers it owns.
 */
#include "legacy/Legacy.h"

#include "core/net/Network.h"
#include "legacy/friends/FriendsUI.h"
#include "legacy/net/FyMsg.h"
#include "legacy/settings/SettingUI.h"
#include "legacy/ui/CommonScreens.h"

namespace moonharbor::legacy {

Legacy::Legacy(const API& calls) : api_(std::make_unique<FyMsg>(calls, [this] { return hero.getToken(); })) {
    registerCommonScreens(screens);
    screens.add<FriendsUI>("src/modules/friends/ui/FriendsUI");
    screens.add<SettingUI>("src/modules/master/ui/SettingUI");
}

// Defined here, where FyMsg is a complete type, which the unique_ptr needs to destroy it.
Legacy::~Legacy() = default;

void Legacy::registerProtos() {
    auto& network = Network::getInstance();
    network.RegisterOneModuleProtos(ChatProtocol{}, chatHandler_);
    network.RegisterOneModuleProtos(FriendsProtocol{}, friendsHandler_);
    network.RegisterOneModuleProtos(SettingsProtocol{}, settingsHandler_);
}

}  // namespace moonharbor::legacy
