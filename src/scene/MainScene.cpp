/*
 * Chooses the screen by whether the player has a name yet, and starts a tune chosen by a drawn
 * number. The later change to the lobby stays within the scene, so the music is not drawn again.
 */
#include "scene/MainScene.h"

#include <fmt/core.h>

#include "audio/SoundManager.h"
#include "engine/base/Random.h"
#include "modules/master/Master.h"
#include "modules/master/ui/InitInfoUI.h"
#include "modules/master/ui/MainUI.h"

namespace moonharbor {

MainScene::MainScene() : Scene("main") {}

void MainScene::init() {
    playMusic();
    if (Master::getInstance().getName().empty()) {
        setUI(make<InitInfoUI>());
    } else {
        setUI(make<MainUI>());
    }
}

void MainScene::playMusic() {
    const int tune = Random::getInstance().between(0, 1);
    SoundManager::getInstance().playMusic(fmt::format("mainScene/main_bgm_{}.mp3", tune));
}

void MainScene::switchToMainUI() {
    // Goes by the type of the current UI, so a repeated call keeps the lobby that is there.
    if (dynamic_cast<MainUI*>(&getUI())) return;
    getUI().removeFromParent();
    setUI(make<MainUI>());
}

}  // namespace moonharbor
