/*
 * Fills the profile page with the player's name, id and sex, and stretches the rows below up to
 * the profile. init reads these from Master once, so a later change shows only in a newly made
 * tab. The avatar is kept apart in showFace, which the lobby can call again.
 */
#include "modules/master/ui/MineTapUI.h"

#include "core/ui/Controls.h"
#include "core/ui/OneLine.h"
#include "modules/face/ui/FaceShowUI.h"
#include "modules/master/Master.h"
#include "modules/master/ui/MyInvite.h"

namespace moonharbor {
namespace {

constexpr float kRowsOverlap = 2;  // with the profile above them
constexpr float kRowsTopSpace = 8;

}  // namespace

MineTapUI::MineTapUI() : LobbyTab("res/master/MineTapSkin", {"res/master/MineTap.plist"}) {}

void MineTapUI::init() {
    Control& info = child("info");
    auto& jump = child<ScrollView>("jump");
    // The rows reach from their own position up to the profile: with info at 900 and jump at 100,
    // they become 802 high.
    jump.setContentSize(
        {jump.getContentSize().width, info.getPositionY() - jump.getPositionY() + kRowsOverlap});
    jump.setTopSpace(kRowsTopSpace);
    jump.child("jump.invite")
        .addEventListener(
            Event::Released, [this] { addChild(make<MyInvite>()); }, this);

    const Master& master = Master::getInstance();
    showOnOneLine(info.child<Label>("nick"), master.getName());
    info.child<Label>("id").setString(master.getIdentifier());
    info.child<Image>("male").setVisible(master.getSex() == MasterDefine::SEX_MALE);
    info.child<Image>("female").setVisible(master.getSex() == MasterDefine::SEX_FEMALE);
}

void MineTapUI::showFace() {
    FaceShowUI::show(child<Image>("info.head.headIcon"));
}

}  // namespace moonharbor
