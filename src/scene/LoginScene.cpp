/*
 * Plays the login music, shows the login screen and then either puts a notice over it, logs in
 * automatically or leaves the player to it.
 */
#include "scene/LoginScene.h"

#include "audio/SoundManager.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "modules/master/ui/LoginTipUI.h"
#include "modules/master/ui/MasterLoginUI.h"
#include "native/Device.h"
#include "platform/Config.h"

namespace moonharbor {

LoginScene::LoginScene() : Scene("login") {}

void LoginScene::init() {
    playMusic();
}

void LoginScene::playMusic() {
    SoundManager::getInstance().playMusic("loginScene/login_bgm.mp3");
}

void LoginScene::start() {
    setUI(make<MasterLoginUI>()).start();

    const Config& config = Config::getInstance();
    // An absent value is not equal to 0, so only a server reported as closed stops the automatic
    // login.
    if (config.SvrIsOpen == 0) {
        LoginTipUI::show(*this);
    } else if (Device::getInstance().isPhone()) {
        Master::getInstance().connection().autoLogin(config.ServerIP, config.ServerPort);
    }
}

}  // namespace moonharbor
