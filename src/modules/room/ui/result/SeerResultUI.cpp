/*
 * Shows the examined player's portrait and number beside a verdict that depends only on the card
 * passed in. For an empty seat refreshWithData also sets a flag, which addStage reads to remove a
 * pop-up that is added afterwards.
 */
#include "modules/room/ui/result/SeerResultUI.h"

#include <fmt/core.h>

#include "core/ui/Label.h"
#include "modules/room/ui/FaceClip.h"
#include "modules/room/ui/NumberUI.h"

namespace moonharbor {

void SeerResultUI::reset() {
    showPage("seer", "titleSeer");
    child("seer.seerHead").setVisible(true);
}

void SeerResultUI::refreshWithData(CARD_TYPE card, int pos) {
    const PlayerPtr player = PlayerData::getInstance().getPlayerByPos(pos);
    hasNothingToShow_ = !player;
    if (!player) return removeFromParent();

    Control& page = child("seer");
    Control& head = page.child("seerHead");
    // A head that already has a face keeps its number and text too; a repeated call goes straight
    // to the verdict.
    if (!head.getChild(FaceClip::kName)) {
        showPortrait(head, "seer", player->id, 80);
        addNumber(page, *player, {100, 400}, 2);
        head.child<Label>("tips").setString(fmt::format("玩家[{}]号", pos));
    }

    const std::string verdict = PlayerData::isWolf(card) ? "seerWolf" : "seerGood";
    page.child<DisplayObject>(verdict).setVisible(true);
    page.child<DisplayObject>(verdict + "Bg").setVisible(true);
}

void SeerResultUI::addStage() {
    if (hasNothingToShow_) removeFromParent();
}

}  // namespace moonharbor
