/*
 * Writes what an accepted reply brings into the player's shared records first and only then tells
 * the settings screen, which redraws itself from those records. When that screen is not open, the
 * records are updated all the same.
 */
#include "legacy/settings/EventHandler.h"

#include "core/managers/UIManager.h"
#include "legacy/ports/GuildData.h"
#include "legacy/settings/SettingUI.h"
#include "modules/master/EventHandler.h"
#include "modules/master/Master.h"

namespace moonharbor::legacy {

namespace {

SettingUI* settingsScreen() {
    return dynamic_cast<SettingUI*>(UIManager::getUI("Setting"));
}

}  // namespace

void SettingsEventHandler::onGCRename(const GCRename& reply) {
    // A reply without ret counts as a refusal, since an empty optional never equals OK.
    const bool renamed = reply.ret == MasterDefine::OK;
    if (renamed) {
        PlayerFields::getInstance().renameCnt = reply.renameCnt;
        Master::getInstance().refreshInfo({.name = reply.name});
    }
    const auto refusal = MasterDefine::RET_NAME_TXT(reply.ret.value_or(0)).value_or("改名失败");
    if (auto* ui = settingsScreen()) ui->onFinishRename(renamed, refusal);
}

void SettingsEventHandler::onGCChangeBody(const GCChangeBody& reply) {
    if (reply.ret != MasterDefine::OK) return;
    PlayerFields::getInstance().bodyId = reply.bodyId;
    MasterEventHandler::onGCChangeBody(MasterDefine::OK, reply.bodyId);
    if (auto* ui = settingsScreen()) ui->onFinishChkBody();
}

void SettingsEventHandler::onGCGuildInfoQuery(const GCGuildInfoQuery& reply) {
    auto& player = PlayerFields::getInstance();
    player.guildId = reply.guildId;
    player.guildName = reply.name;
    // Must precede refreshGuildInfo, which chooses between the quit and destroy buttons by this
    // position.
    GuildData::getInstance().setGuildPos(reply.pos);
    Master::getInstance().refreshInfo();
    if (auto* ui = settingsScreen()) ui->refreshGuildInfo();
}

}  // namespace moonharbor::legacy
