/*
 * Builds the pop-up from its layout and swaps the plain description label for a rich text during
 * construction, so setDesc() can be called as soon as the object exists.
 */
#include "legacy/ui/HeroRecPopUp.h"

#include "core/utils/Widgets.h"
#include "legacy/hero/Hero.h"
#include "legacy/ui/CommonGrid.h"
#include "legacy/ui/ScreenRegistry.h"

namespace moonharbor::legacy {

namespace {

constexpr Color kDescColor{38, 11, 11};

// The new text keeps the label's name, so the same path still leads to it, but no longer to a
// Label. A box at (20, 30) of 200 by 80 puts it at (120, 110), the middle of the box's top edge.
RichText& replaceByRichText(Label& label) {
    const auto box = label.getSkin();
    auto& parent = *label.getParent();
    label.removeFromParent();

    const auto text = make<RichText>();
    text->name = box->name;
    text->setColor(kDescColor);
    text->setContentSize({box->width, 0});
    text->setPosition(box->x + box->width / 2, box->y + box->height);
    return parent.addChild(text);
}

}  // namespace

HeroRecPopUp::HeroRecPopUp(const std::string& layout, std::string_view descPath)
    : Control(layout + "Skin", {layout + ".plist", "res/common/an.plist"}),
      desc_(replaceByRichText(child<Label>(descPath))) {}

bool HeroRecPopUp::touch(TouchRecord& record) {
    return Common::outSideTouch(*this, record);
}

void HeroRecPopUp::setDesc(const std::string& desc) {
    // A rich text shows no words that stand outside a paragraph or a font.
    desc_.setString(desc.starts_with("<p") ? desc : "<p>" + desc + "</p>");
}

void HeroRecPopUp::showHero(const Control& item, std::string_view heroName) {
    CommonGrid::bind(item.child("heroBg")).setHeroIcon(heroName);
    item.child<Label>("titleLabel").setString(Hero::getCNameByName(heroName).value_or(""));
}

void HeroRecPopUp::openFragments(std::string_view heroName) {
    ScreenRegistry::getInstance().addChildUI(kFragmentScreen, heroName);
}

}  // namespace moonharbor::legacy
