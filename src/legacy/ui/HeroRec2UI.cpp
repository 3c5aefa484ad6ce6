/*
 * Fills a strip of hero items from a list of names and lets a released item open that hero's
 * fragments.
 */
#include "legacy/ui/HeroRec2UI.h"

#include "core/ui/Label.h"
#include "legacy/ui/Buttons.h"
#include "legacy/ui/Children.h"

namespace moonharbor::legacy {

void HeroRec2UI::init() {
    list_.setDirection(List::UI_LIST_HORIZONTAL);
    hideChildren(*this, {"group.tjyxmc1", "group.tjyxmc2"});
    pageOnClick(child("group"), list_);
}

void HeroRec2UI::setRec(std::string_view recType, const std::string& recDesc,
                        std::vector<std::string> recHero) {
    child<Label>("group.recType").setString(recType);
    setDesc(recDesc);

    const std::size_t reused = heroes_.size();
    heroes_ = std::move(recHero);
    list_.setItemNum(static_cast<int>(heroes_.size()));
    for (std::size_t index = 0; index < heroes_.size(); ++index) {
        auto& item = *list_.itemContainer()[index];
        showHero(item, heroes_[index]);
        // Reused items keep their listener, which holds the index and reads the name when it
        // fires, so it follows the new list. Growing from three to five heroes adds two listeners.
        if (index >= reused)
            item.addEventListener(
                Event::Released, [this, index] { openFragments(heroes_[index]); }, this);
    }
}

}  // namespace moonharbor::legacy
