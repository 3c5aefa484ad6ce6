/*
 * Flips the music and sound switches on a click and makes the buttons show the result.
 * SoundManager holds the switches; the panel keeps no copy and reads them back through
 * showSwitches after each change.
 */
#include "modules/room/ui/SettingRoomUI.h"

#include "audio/SoundManager.h"
#include "core/ui/Button.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

SettingRoomUI::SettingRoomUI()
    : Control("res/room/settingRoom/SettingRoomSkin", {"res/room/settingRoom/SettingRoom-0.plist"}) {}

void SettingRoomUI::init() {
    shadeRoom(*this);
    child<DisplayObject>("tips3").setVisible(false);
    // The switches outlive the panel, so one opened later has to take over their present state
    // before the first click.
    showSwitches();

    child("btnMusic").addEventListener(Event::Click, &SettingRoomUI::onMusic, this);
    child("btnSound").addEventListener(Event::Click, &SettingRoomUI::onSound, this);
    child("btnClose").addEventListener(Event::Click, &SettingRoomUI::removeFromParent, this);
}

void SettingRoomUI::onMusic() {
    SoundManager& sound = SoundManager::getInstance();
    // The answer is taken as the new state: when it is false, the music already playing is stopped
    // too.
    if (!sound.musicEnabled(!sound.isMusicEnabled())) sound.stopMusic();
    showSwitches();
}

void SettingRoomUI::onSound() {
    SoundManager& sound = SoundManager::getInstance();
    if (!sound.soundEnabled(!sound.isSoundEnabled())) sound.stopSound();
    showSwitches();
}

// "Off" is the disabled look, in which a button still takes clicks.
void SettingRoomUI::showSwitches() {
    const SoundManager& sound = SoundManager::getInstance();
    child<Button>("btnMusic").setState(sound.isMusicEnabled() ? State::Normal : State::Disable);
    child<Button>("btnSound").setState(sound.isSoundEnabled() ? State::Normal : State::Disable);
}

}  // namespace moonharbor
