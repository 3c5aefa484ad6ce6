#include "legacy/ui/HeroRec2UI.h"

#include "core/ui/Label.h"

namespace moonharbor::legacy {

namespace {

constexpr int kPageItems = 3;

}  // namespace

void HeroRec2UI::init() {
    list_.setDirection(List::UI_LIST_HORIZONTAL);
    child<DisplayObject>("group.tjyxmc1").setVisible(false);
    child<DisplayObject>("group.tjyxmc2").setVisible(false);
    child("group.left").addEventListener(
        Event::Click, [this] { list_.turnPage(List::UI_LIST_PAGE_LEFT, kPageItems); }, this);
    child("group.right").addEventListener(
        Event::Click, [this] { list_.turnPage(List::UI_LIST_PAGE_RIGHT, kPageItems); }, this);
}

void HeroRec2UI::setRec(std::string_view recType, const std::string& recDesc, std::vector<std::string> recHero) {
    child<Label>("group.recType").setString(recType);
    setDesc(recDesc);

    const std::size_t reused = heroes_.size();
    heroes_ = std::move(recHero);
    list_.setItemNum(static_cast<int>(heroes_.size()));
    for (std::size_t index = 0; index < heroes_.size(); ++index) {
        auto& item = *list_.itemContainer()[index];
        showHero(item, heroes_[index]);
        if (index >= reused) item.addEventListener(Event::Released, [this, index] { openFragments(heroes_[index]); }, this);
    }
}

}  // namespace moonharbor::legacy
