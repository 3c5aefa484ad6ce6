/*
 * Hides all but the mask when it opens, then reveals the one panel whose name is built from the
 * dealt card, "role" plus the text that ID2UINAME gives.
 */
#include "modules/room/ui/phase/CheckRoleUI.h"

#include <fmt/core.h>

#include "modules/room/RoomCommon.h"

namespace moonharbor {
namespace {

Sheets cardSheets() {
    Sheets sheets;
    // Sheets are numbered from 0, so the last one is ROOM_CARD_LEN - 1.
    for (int i = 0; i < RoomCommon::ROOM_CARD_LEN; ++i) {
        sheets.push_back(fmt::format("res/room/checkRole/CheckRole-{}.plist", i));
    }
    return sheets;
}

}  // namespace

CheckRoleUI::CheckRoleUI() : BaseUI("res/room/checkRole/CheckRoleSkin", cardSheets()) {}

void CheckRoleUI::init() {
    BaseUI::init();
    showOnly(*this, "maskbg");
    shadeRoom(*this);
    RoomCommon::playEffect("card_flip");
}

void CheckRoleUI::refreshWithData(const GCRoomCard& deal) {
    if (DisplayObject* panel = getChild(fmt::format("role{}", RoomCommon::ID2UINAME(deal.card))))
        panel->setVisible(true);
}

}  // namespace moonharbor
