/*
 * Makes one list item per recommendation from a template that the layout holds for the entry's
 * kind, then fills in hero, skills and note. The receiving list can be switched, and entries go to
 * whichever is current when they are added.
 */
#include "legacy/ui/HeroRecUI.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "legacy/config/SkillConfig.h"
#include "legacy/ui/Children.h"
#include "legacy/ui/CommonGrid.h"
#include "legacy/ui/Labels.h"

namespace moonharbor::legacy {

namespace {

constexpr int kComboSlot = 4;
constexpr int kLeftAlignedKind = 3;
constexpr float kSkillIconWidth = 50;

void showSkills(const Control& item, const std::vector<int>& groups) {
    bool hasFourth = false;
    for (int position = 0; const int id : groups) {
        ++position;
        const auto* group = SkillGroupConfig::find(id);
        if (!group) fail(fmt::format("lost skillconf===>gid==>{}", id));

        // A combo takes cell 4 wherever it stands, the others the cell of their place in the list:
        // plain, combo, plain fills cells 1, 4 and 3 and leaves 2 alone.
        const int slot = group->type == SkillDefine::TYPE_COMBO ? kComboSlot : position;
        hasFourth |= slot == kComboSlot;
        if (auto* cell = item.findChild(fmt::format("skillBg{}", slot))) {
            cell->touchParent = false;
            CommonGrid::bind(*cell, CommonGrid::Tips::Yes).setSkillGroupIcon(id, kSkillIconWidth);
        }
    }

    if (!hasFourth && item.getChild("tuijian2")) hideChildren(item, {"tuijian2", "bg", "skillBg4"});
}

}  // namespace

HeroRecUI::HeroRecUI() : HeroRecPopUp("res/common/HeroRec", "title.desc") {
    child("heroList2").setVisible(false);
}

void HeroRecUI::setRec(const std::string& desc, const std::vector<Entry>& heroList) {
    trace("========>{}", desc);
    setDesc(desc);
    setHeroList(heroList);
}

void HeroRecUI::setHeroList(const std::vector<Entry>& list) {
    for (const auto& entry : list) {
        addEntry(entry);
    }
}

// Call it before adding entries, as items already in the first list are hidden with it, not moved.
void HeroRecUI::useSecondList() {
    child("title").setVisible(false);
    child("heroList").setVisible(false);
    list_ = &child<List>("heroList2");
    list_->setVisible(true);
}

// Both lists are searched whichever is current, the second one first, so its template wins if both
// have that kind.
SkinPtr HeroRecUI::itemSkin(int recType) const {
    const auto wanted = fmt::format("item{}", recType);
    for (const auto* list : {"heroList2", "heroList"}) {
        for (const auto& skin : child(list).getSkin()->children) {
            if (skin->name == wanted) return skin;
        }
    }
    return nullptr;
}

void HeroRecUI::addEntry(const Entry& entry) {
    const auto skin = itemSkin(entry.recType);
    if (!skin) return trace("no template for recommendations of kind {}", entry.recType);

    const auto item = make<Control>(skin);
    list_->addItem(item);
    // The name is copied, because the entry belongs to the caller and may be gone when the item is
    // released.
    item->addEventListener(Event::Released, [hero = entry.hero] { openFragments(hero); });
    showHero(*item, entry.hero);
    item->child<Label>("titleLabel")
        .setHorizontalAlignment(entry.recType == kLeftAlignedKind ? HorizontalAlignment::Left
                                                                  : HorizontalAlignment::Center);
    showSkills(*item, entry.skill);

    if (auto* note = item->findChild<Label>("desc")) {
        hangFromTop(*note);
        note->setString(entry.desc);
    }
}

}  // namespace moonharbor::legacy
