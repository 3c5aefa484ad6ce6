/*
 * Shows a cell's item or skill group in one reusable tip. show() finds the tip among the children
 * of the scene's root, or adds it there, and refresh() then places it and fills it from the table
 * that knows the cell's id. Hiding only makes it invisible, so the next show() finds it again.
 */
#include "legacy/ui/ItemTips.h"

#include <fmt/core.h>

#include "core/base/Stage.h"
#include "legacy/config/ItemConfig.h"
#include "legacy/hero/Hero.h"
#include "legacy/hero/HeroDefine.h"
#include "legacy/hero/SkillLogic.h"
#include "legacy/ui/Labels.h"

namespace moonharbor::legacy {

namespace {

constexpr float kSkillIconWidth = 70;
constexpr Color kDamageColor{154, 71, 11};

std::string withSinglePercents(std::string_view text) {
    std::string plain(text);
    // The search resumes past the sign that was kept, so each pair shrinks once: "10%%" becomes
    // "10%" and "%%%%" becomes "%%".
    for (auto at = plain.find("%%"); at != std::string::npos; at = plain.find("%%", at + 1)) {
        plain.erase(at, 1);
    }
    return plain;
}

/// 0 when the player does not own the group's hero.
int comboDamage(const SkillGroupConfig::Row& row) {
    const auto* hero = Hero::getInstance().getHero(row.hero);
    const auto group = hero ? SkillLogic::getSkillGroupById(*hero, row.id) : std::nullopt;
    return group ? group->getAtk() : 0;
}

}  // namespace

void ItemTips::show(const CommonGrid& grid, Vec2 pos) {
    auto* tip = Instance();
    if (!tip) tip = &Stage::getInstance().currentScene().getUI().addChild(make<ItemTips>());
    tip->refresh(grid, pos);
}

void ItemTips::hide() {
    if (auto* tip = Instance()) tip->setVisible(false);
}

ItemTips* ItemTips::Instance() {
    auto* scene = Stage::getInstance().getCurrentScene();
    return scene ? scene->getUI().getChildByType<ItemTips>() : nullptr;
}

ItemTips::ItemTips() : Control("res/common/ItemTipsSkin", {"res/common/ItemTips.plist"}) {}

void ItemTips::init() {
    hangFromTop(child<Label>("sm"));
    child<DisplayObject>("txbk2").setVisible(false);
    child<Label>("lv").setColor(kDamageColor);
    setVisible(false);
    addEventListener(Event::Released, [] { hide(); });
}

void ItemTips::refresh(const CommonGrid& grid, Vec2 pos) {
    const auto id = grid.getId();
    // place() needs the parent to convert coordinates, which is why show() adds the tip before
    // refreshing it.
    if (!id || !getParent()) return;
    setTop();
    setVisible(true);
    place(grid.host().getContentSize(), pos);

    if (const auto* item = ItemConfig::find(*id)) {
        const auto* wine = WineItemConfig::find(*id);
        cell_.setItemIcon(id);
        cell_.setItemNum(grid.getNum().value_or(0));
        setTexts(item->name, wine ? withSinglePercents(wine->desc) : std::string(item->desc));
    } else if (const auto* group = SkillGroupConfig::find(*id)) {
        showSkillGroup(*group);
    }
}

// The tip extends right and up from `pos`, and each axis flips by itself if the far corner leaves
// the stage. For a cell of 80 by 80 at (900, 500) and a tip of 200 by 150, flipping gives x 780,
// which lines up the right edges, and y 270, which puts the tip just below the cell.
void ItemTips::place(Size cell, Vec2 pos) {
    const auto& stage = Stage::getInstance();
    const Size size = getContentSize();
    const Vec2 farCorner = getParent()->node().convertToWorldSpace(pos + Vec2{size.width, size.height});
    const bool overRight = farCorner.x > stage.width();
    const bool overTop = farCorner.y > stage.height();
    setPosition(overRight ? pos.x + cell.width - size.width : pos.x,
                overTop ? pos.y - cell.height - size.height : pos.y);
}

void ItemTips::showSkillGroup(const SkillGroupConfig::Row& group) {
    cell_.clearItemMarks();
    cell_.setSkillGroupIcon(group.id, kSkillIconWidth);
    const auto career = HeroDefine::CAREER_NAMES(group.career);
    const int damage = comboDamage(group);
    setTexts(group.groupName, fmt::format("克制属性:{}", career.empty() ? "无" : career),
             damage == 0 ? "" : fmt::format("连招伤害:{}", damage));
}

void ItemTips::setTexts(std::string_view title, std::string_view description, std::string_view damage) {
    child<Label>("mz").setString(title);
    child<Label>("sm").setString(description);
    child<Label>("lv").setString(damage);
    // An empty damage hides the label, so nothing of a combo shown earlier remains when an item
    // follows in the same tip.
    child<Label>("lv").setVisible(!damage.empty());
}

}  // namespace moonharbor::legacy
