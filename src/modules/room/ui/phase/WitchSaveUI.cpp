/*
 * Chooses between three views from one message: a quiet night, a victim who can be saved, and a
 * victim with no antidote left. refreshWithData sets antidote_ first, because showVictim and
 * eventKey read it. A button sends its answer and leaves the panel open until the server's reply
 * removes it.
 */
#include "modules/room/ui/phase/WitchSaveUI.h"

#include "core/net/Network.h"
#include "core/ui/Button.h"
#include "core/ui/Label.h"
#include "modules/room/GameManager.h"
#include "modules/room/ui/FaceClip.h"
#include "modules/room/ui/NumberUI.h"

namespace moonharbor {

WitchSaveUI::WitchSaveUI()
    : BaseUI("res/room/policeWitchSave/PoliceWitchSaveSkin",
             {"res/room/policeWitchSave/PoliceWitchSave-0.plist"}) {}

void WitchSaveUI::init() {
    BaseUI::init();
    shadeRoom(*this);
    for (const char* path :
         {"police", "witch", "peace", "btnOk.okPoliceTips", "btnCancel.cancelPoliceTips"}) {
        child<DisplayObject>(path).setVisible(false);
    }
}

void WitchSaveUI::initUIEvent() {
    // Builds the click handler for either button: op 1 uses the antidote, 0 declines it.
    const auto answer = [](int op) {
        return [op] { Network::sendMsg(CGRoomActionWitchAntidote{.op = op}); };
    };
    child<Button>("btnOk").addEventListener(Event::Click, answer(1));
    child<Button>("btnCancel").addEventListener(Event::Click, answer(0));
}

void WitchSaveUI::addNotification() {
    BaseUI::addNotification();
    GameManager::getInstance().takeOver(GAME_MSG_EVENT::ROOM_ACTION_WITCH_ANTIDOTE_RET,
                                        &WitchSaveUI::onRoomActionWitchAntidoteRet, this);
}

// antidote_ starts true, so before refreshWithData the answer is WITCH_USE_ANTIDOTE.
std::optional<Phase> WitchSaveUI::eventKey() const {
    return antidote_ ? Phase::WITCH_USE_ANTIDOTE : Phase::WITCH_USE_POISON;
}

void WitchSaveUI::updateDuration(int leftTime) {
    child<Label>("clock.tips").setString(std::to_string(leftTime));
}

void WitchSaveUI::refreshWithData(const GCRoomActionWitchAntidote& night) {
    antidote_ = night.antidote != 0;
    const bool attacked = !night.id.empty();
    // With id "p3" and antidote 0 both buttons hide, while the witch panel still shows the victim.
    child("btnOk").setVisible(attacked && antidote_);
    child("btnCancel").setVisible(attacked && antidote_);
    child("peace").setVisible(!attacked);
    child("witch").setVisible(attacked);
    if (attacked) showVictim(night.id);
}

void WitchSaveUI::showVictim(const std::string& id) {
    child<Label>("witch.tips").setString(antidote_ ? "今晚TA死了，你要救吗" : "今晚TA死了，解药已用完");
    child<Label>("clock.tips").setString("");  // until the next tick

    Control& head = child("witch.head");
    // A FaceClip from an earlier call means that the portrait and the number badge are in place;
    // adding them again would stack a second pair.
    if (head.getChild(FaceClip::kName)) return;
    head.addChild(make<FaceClip>(id, head, head.child<DisplayObject>("headIcon")));
    addNumber(child("witch"), PlayerData::getInstance().getPlayerById(id), {-20, 290}, 1.95f);
}

}  // namespace moonharbor
