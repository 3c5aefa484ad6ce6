/*
 * Turns the server's session messages into calls on Master, its connection and the scenes. A first
 * login passes through two handlers: the answer to the authentication request brings a key and
 * lets the connection send the actual login request, and the answer to that one fills the player
 * record and opens a scene. A re-login ends at the connection and leaves record and scene alone.
 */
#include "modules/master/EventHandler.h"

#include "audio/SoundManager.h"
#include "core/base/Stage.h"
#include "core/utils/Common.h"
#include "engine/text/ShownText.h"
#include "modules/master/LoginInfo.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "modules/master/ui/InitInfoUI.h"
#include "modules/push/PushLogic.h"
#include "native/Restarter.h"
#include "platform/Config.h"
#include "scene/LoginScene.h"
#include "scene/MainScene.h"
#include "ui/TipsUI.h"

namespace moonharbor {

namespace {

constexpr int kConnectTypeFirst = 0;

MasterConnection& connection() {
    return Master::getInstance().connection();
}

void onLoginRefused() {
    Stage& stage = Stage::getInstance();
    // Only the logo scene moves on to the login scene; elsewhere the player stays put and the
    // stored login is kept.
    if (!stage.isScene("logo")) return Common::showMsg("登录失败");
    clearLoginInfo(NoLogin::EmptyText);
    stage.showScene(make<LoginScene>());
}

}  // namespace

void MasterEventHandler::onGCLoginAuth(const GCLoginAuth& reply) {
    if (reply.connectType == kConnectTypeFirst) {
        PlayerRecord& player = Master::getInstance().player();
        // Has to precede resumeLogin, which puts this key into the next request.
        connection().setAuthKey(reply.authKey);
        if (!reply.pAccount.empty()) connection().setPAccount(reply.pAccount);
        if (!reply.name.empty()) player.tmpName = reply.name;
        player.tmpSex = MasterDefine::toSex(reply.sex);
    }
    connection().resumeLogin();
}

void MasterEventHandler::onGCAskLogin(const GCAskLogin& reply) {
    if (reply.result != MasterDefine::OK) return onLoginRefused();
    // An accepted re-login stops here, so the scene the player is in is not replaced.
    if (connection().isRelogin()) return connection().onReLogin();

    Master& master = Master::getInstance();
    master.onLogin(reply.account, reply.name, reply.token);
    master.enterScene();
    connection().idleBegin();
}

void MasterEventHandler::onGCReLogin(const GCReLogin&) {
    connection().onReLogin();
}

void MasterEventHandler::onGCHumanInfo(const GCHumanInfo& message) {
    // A message without info copies nothing but still raises MasterRefresh.
    Master::getInstance().refreshInfo(message.info.value_or(Info{}));
}

void MasterEventHandler::onGCInitInfo(const GCInitInfo& reply) {
    // Null outside the main scene. A success is then still recorded and only the switch of screens
    // is skipped, while a failure goes unshown.
    auto* scene = dynamic_cast<MainScene*>(Stage::getInstance().getCurrentScene());
    if (reply.result == MasterDefine::OK) {
        Master::getInstance().refreshInfo({.name = reply.name, .sex = reply.sex});
        if (scene) scene->switchToMainUI();
    } else if (auto* setup = scene ? dynamic_cast<InitInfoUI*>(&scene->getUI()) : nullptr) {
        // A missing result and a code without a text both end in the general message below.
        const auto reason = reply.result ? MasterDefine::RET_NAME_TXT(*reply.result) : std::nullopt;
        setup->showTip(reason.value_or("起名失败"));
    }
}

void MasterEventHandler::onGCSettings(const GCSettings& message) {
    PlayerSettings& settings = Master::getInstance().player().settings;
    settings.music = message.music == 1;
    settings.effect = message.effect == 1;
    for (const PushSetting& setting : message.pushSettings) {
        // Unknown ids are dropped, and an entry without isOpen counts as on. Ids the message does
        // not list keep their earlier value.
        if (PushLogic::isNotification(setting.id))
            settings.pushSettings[setting.id] = setting.isOpen.value_or(1) == 1;
    }
    PushLogic::addLocalPush();
    SoundManager::getInstance().musicEnabled(settings.music);
    SoundManager::getInstance().soundEnabled(settings.effect);
}

void MasterEventHandler::onGCHEARTBEAT(const GCHEARTBEAT&) {
    // Heartbeats count as unanswered until this reset, so only an unbroken silence leads to a
    // re-login.
    connection().setHeartBeat(0);
}

void MasterEventHandler::onGCDisconnect(const GCDisconnect& message) {
    connection().onDisconnect(message.reason);
}

void MasterEventHandler::onGCError(const GCError& message) {
    if (Config::getInstance().Debug)
        Common::showError(engine::shownText(message.err, engine::kMessageBounds));
}

void MasterEventHandler::onGCKick(const GCKick& message) {
    // With a reason of 0 or below the stored login survives, and the next start can still use it.
    if (message.reason > 0) clearLoginInfo(NoLogin::EmptyRecord);
    Master::getInstance().release();
    Common::showMsg(MasterDefine::DISCONNECT_REASON_TXT(message.reason).value_or("被服务器踢下线"));
    // Set before the restart is asked for, so that the message stays up long enough to be read.
    TZ::Restarter::getInstance().holdBack(Common::kToastSeconds);
    Stage::getInstance().hooks.restartGame();
}

void MasterEventHandler::onGCGiftCode(const GCGiftCode& reply) {
    if (reply.ret != MasterDefine::OK) TipsUI::showTopTipsOnlyConfirm(reply.msg);
}

void MasterEventHandler::onGCChangeBody(int ret, int bodyId) {
    if (ret != MasterDefine::OK) return;
    Common::showMsg("成功更换头像");
    Master::getInstance().dispatchEvent(Master::BodyChanged, bodyId);
    Master::getInstance().refreshInfo();
}

}  // namespace moonharbor
