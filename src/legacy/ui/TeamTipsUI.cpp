/*
 * Fills the team card from a `TeamRecord`, which `TeamRecord::of` can make from the server's
 * `EnemyData`. `refreshInfo` writes the texts, the portrait and the formation, and can be called
 * again for another team. It also keeps the player's index and the flower source, because the
 * record itself is not stored and `onGiveFlower` needs both later.
 */
#include "legacy/ui/TeamTipsUI.h"

#include "core/utils/Widgets.h"
#include "legacy/flower/Flowers.h"
#include "legacy/friends/Protocol.h"
#include "legacy/ui/Buttons.h"
#include "legacy/ui/HeroGridS.h"

namespace moonharbor::legacy {

namespace {

constexpr int kPlaces = 4;

}  // namespace

TeamRecord TeamRecord::of(const EnemyData& card, std::string index) {
    TeamRecord team{.name = card.name,
                    .lv = card.lv,
                    .rank = card.rank,
                    .win = card.win,
                    .guild = card.guild,
                    .fightVal = card.fightVal,
                    .flowerCount = card.flowerCount,
                    .index = std::move(index)};
    // A card icon of zero or less counts as none and leaves `icon` empty, so that `refreshInfo`
    // falls back to another portrait.
    if (card.icon > 0) team.icon = card.icon;
    for (const auto& hero : card.fightList) {
        team.fightList.push_back({hero.name, hero.lv, hero.quality});
    }
    return team;
}

TeamTipsUI::TeamTipsUI(std::optional<TeamRecord> team)
    : Control("res/common/TeamInfoSkin", {"res/common/TeamInfo.plist"}) {
    if (team) refreshInfo(*team);
}

void TeamTipsUI::init() {
    closeOnClick(*this, "close");
    child("close").setVisible(false);
    child("giveFlowerBtn").addEventListener(Event::Click, &TeamTipsUI::onGiveFlower, this);
}

void TeamTipsUI::refreshInfo(TeamRecord& team, int flowerFromType) {
    if (!alive()) return;
    flowerFromType_ = flowerFromType;
    // A record without an index is known by its rank: rank 12 gives "12".
    index_ = team.index.value_or(std::to_string(team.rank));

    child<Label>("yxxx.mz.txtmz").setString(team.name);
    child<Label>("yxxx.mz.lv").setString("lv." + std::to_string(team.lv));
    child<Label>("yxxx.txtsz").setString(team.rank);
    child<Label>("yxxx.zdl.txtsz").setString(team.fightVal);
    child<Label>("txtszz").setString(team.win);
    child<Label>("txtghm").setString(team.guild);
    // An unknown count leaves the label blank, while a known count of zero shows 0.
    child<Label>("fightTxt").setString(team.flowerCount ? std::to_string(*team.flowerCount) : "");
    showFormation(team.fightList);

    // The fallback is written into the caller's record. With neither value the record stays
    // without an icon, and portrait 1 is shown.
    if (!team.icon) team.icon = team.bodyId;
    CommonGrid::bind(child("yxxx.headbg")).setBodyIcon(team.icon.value_or(1));
}

// Goes through all four places even for a shorter list, so that heroes of an earlier team
// disappear. A list of two whose second name is empty puts a cell in place 1 alone.
void TeamTipsUI::showFormation(const std::vector<TeamRecord::Member>& members) {
    for (int place = 1; place <= kPlaces; ++place) {
        const auto& slot = child("szyx.grid" + std::to_string(place));
        slot.child("lv").setVisible(false);
        // The old cell is removed before the place is checked, or a place that is now empty would
        // keep it and a filled one would hold two.
        if (auto* earlier = slot.getChildByType<HeroGridS>()) earlier->removeFromParent();
        // The size is tested first, which keeps the index within the list.
        if (place > std::ssize(members) || members[place - 1].name.empty()) continue;

        const auto& member = members[place - 1];
        HeroGridS::over(slot.child<DisplayObject>("itembg"), place)
            .setHero({.name = member.name, .quality = member.quality, .lv = member.lv});
    }
}

bool TeamTipsUI::touch(TouchRecord& record) {
    return Common::outSideTouch(*this, record);
}

void TeamTipsUI::onGiveFlower() {
    giveFlowers(index_, flowerFromType_);
}

}  // namespace moonharbor::legacy
