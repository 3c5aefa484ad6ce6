/*
 * Wires the join and quit buttons to one answer message, and keeps the seconds left in the title
 * as updateDuration is called. Either button closes the page at once, without waiting for a reply.
 */
#include "modules/room/ui/spare/SheriffUI.h"

#include <fmt/core.h>

#include "core/net/Network.h"
#include "core/ui/Button.h"
#include "core/ui/Label.h"
#include "modules/room/Protocol.h"
#include "modules/room/RoomCommon.h"

namespace moonharbor {

SheriffUI::SheriffUI() : BaseUI("res/room/sheriff/SheriffSkin", {"res/room/sheriff/Sheriff.plist"}) {}

void SheriffUI::init() {
    BaseUI::init();
    RoomCommon::playEffect("sheriff_start");
}

void SheriffUI::initUIEvent() {
    // Makes one button's click handler: answer(1) returns a callback that signs with 1 for join,
    // answer(0) one that signs with 0 for quit.
    const auto answer = [this](int op) { return [this, op] { sign(op); }; };
    child<Button>("sheriffView.join").addEventListener(Event::Click, answer(1), this);
    child<Button>("sheriffView.quit").addEventListener(Event::Click, answer(0), this);
}

void SheriffUI::updateDuration(int leftTime) {
    child<Label>("sheriffView.topTips.topText").setString(fmt::format("竞选警长({}s)", leftTime));
}

void SheriffUI::sign(int op) {
    Network::sendMsg(CGRoomSheriffSign{.op = op});
    removeFromParent();
}

}  // namespace moonharbor
