/*
 * A dialog over the room that asks whether to leave; staying only removes the dialog, while
 * leaving clears the room's data, tells the server and then changes the scene.
 */
#include "modules/room/ui/QuitRoomUI.h"

#include "core/base/Stage.h"
#include "core/net/Network.h"
#include "core/ui/Label.h"
#include "core/utils/Common.h"
#include "modules/room/GameData.h"
#include "modules/room/ui/RoomUI.h"
#include "scene/MainScene.h"

namespace moonharbor {

QuitRoomUI::QuitRoomUI()
    : Control("res/room/quitRoom/QuitRoomSkin", {"res/room/quitRoom/QuitRoom-0.plist"}) {}

void QuitRoomUI::init() {
    shadeRoom(*this);
    showQuestion();

    // The names are about the game: to cancel it is to leave, to confirm it is to stay.
    child("btnCancel").addEventListener(Event::Click, &QuitRoomUI::onLeave, this);
    child("btnConfirm").addEventListener(Event::Click, &QuitRoomUI::removeFromParent, this);
    child("btnClose").addEventListener(Event::Click, &QuitRoomUI::removeFromParent, this);
}

void QuitRoomUI::showQuestion() {
    constexpr float kMiddleAbovePanelFoot = 333;
    auto& tips = child<Label>("tips");
    Common::setLabelCenter(tips);
    tips.setString(GameData::getInstance().isGameEnd() ? "就快开局了，忍心一走了之吗？"
                                                       : "确定要退出吗？\r\n（退出后将不可重回本局游戏）");
    const float middle = child<DisplayObject>("background").getPositionY() + kMiddleAbovePanelFoot;
    // The text is set first because its height counts here: with the middle at 400, a label 60
    // high is placed at 370, so one and two lines are both centred.
    tips.setPositionY(middle - tips.getContentSize().height / 2);
}

void QuitRoomUI::onLeave() {
    // This must come before the scene is replaced, because current() finds the room through the
    // running scene.
    if (RoomUI* room = RoomUI::current()) room->quitRoom();
    Network::sendMsg(CGRoomQuit{});
    Stage::getInstance().replaceScene(make<MainScene>());
}

}  // namespace moonharbor
