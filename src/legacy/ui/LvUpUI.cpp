/*
 * Shows what a level-up changed, for a hero or, without a hero name, for the player. init() writes
 * all the rows at once and sets a timer for slideIn(), which brings them in one after another by
 * calling itself. A release closes the pop-up only once the last row has come in; it then sends
 * the end event and, if the new team level opens features, moves on to their screen.
 */
#include "legacy/ui/LvUpUI.h"

#include <algorithm>

#include "core/base/Stage.h"
#include "core/managers/UIManager.h"
#include "core/utils/Decorations.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/ArmatureNode.h"
#include "legacy/config/OpenLvConfig.h"
#include "legacy/hero/Hero.h"
#include "legacy/ports/GuideManager.h"
#include "legacy/ports/PlayerFields.h"
#include "legacy/ui/Children.h"
#include "legacy/ui/HeroGridS.h"
#include "legacy/ui/NewFuncUI.h"
#include "legacy/ui/ScreenRegistry.h"
#include "modules/master/Master.h"

namespace moonharbor::legacy {
namespace {

constexpr int kLines = 5;
constexpr double kFirstLineDelay = 0.3;
constexpr double kSlideSeconds = 0.1;

void write(Label& label, float anchorX, std::string_view text) {
    label.setAnchorPoint(anchorX, 0);
    label.setString(text);
}

}  // namespace

LvUpUI::LvUpUI(std::optional<std::string> heroName, std::vector<AttrChange> attrs,
               std::optional<std::string> effectName)
    : Control("res/common/LvUpSkin", {"res/common/LvUp.plist"}),
      record_{std::move(heroName), std::move(attrs), std::move(effectName)} {
    name = "TopMasterLvUp";
}

void LvUpUI::init() {
    // addStage() finds the shade by this very name. It takes no touches itself and lies at depth
    // -1, behind the layout.
    addChild(make<LayerColor>("backgroud", Color{0, 0, 0, 200}, Stage::getInstance().winSize()), -1)
        .touchEnabled = false;
    addArmatureFrame("res/common/effect/lvUpDesc/LvUp.json");
    arrange();
    UIManager::playMusic("lvUpArt");
    fillLines();
    showCells();

    addEventListener(Event::Released, &LvUpUI::onReleased, this);
    openTimer();
    addTimer([this] { slideIn(1); }, kFirstLineDelay, 1, this);
}

void LvUpUI::addStage() {
    const auto& stage = Stage::getInstance();
    setPosition(getParent()->node().convertToNodeSpace({0, stage.uiBottom()}));
    setScale(stage.uiScale());

    // The shade fills the window whatever the pop-up's scale.
    Control& shade = child("backgroud");
    // Cancels the pop-up's own scale: at 0.8 the shade gets 1.25, and a bottom of 40 is undone by
    // -50, which the scale turns into -40.
    shade.setScale(1 / stage.uiScale());
    shade.setPositionY(-stage.uiBottom() / stage.uiScale());
}

void LvUpUI::arrange() {
    const auto& hero = record_.heroName;
    // A transfer borrows the "lvup" animation. Like a level-up without a hero, it shows a single
    // panel, moved to where the arrow stands in the layout.
    const bool transfer = record_.effectName == "transfer";
    const std::string effect = transfer ? "lvup" : record_.effectName.value_or("lvup");
    auto& arrow = child<DisplayObject>("arrow2");
    if (hero && !transfer) {
        Common::setBtnAnimation(arrow.node(), "LvUp", effect, {0, 80})->setLocalZOrder(-1);
    } else {
        if (!hero) Common::setBodyGrid(PlayerFields::getInstance().bodyId, src_.child<DisplayObject>("head"));
        src_.setPositionX(arrow.getPositionX());
        dst_.setVisible(false);
        arrow.setVisible(false);
        Common::setBtnAnimation(src_.node(), "LvUp", effect, {0, 100})->setLocalZOrder(-1);
    }

    const std::string_view shownName =
        hero ? Hero::getCNameByName(*hero).value_or("") : std::string_view(Master::getInstance().getName());
    for (const Control* panel : {&src_, &dst_}) {
        write(panel->child<Label>("txtname"), 0.5f, shownName);
        showNumbered(*panel, "star", 0);
    }
}

// Changes past the fifth are not shown, and a team-level change must be among the first five for
// its features to be collected.
int LvUpUI::linesInUse() const {
    return std::min(static_cast<int>(record_.attrs.size()), kLines);
}

void LvUpUI::fillLines() {
    showNumbered(*this, "line", 0);
    for (int number = 1; number <= linesInUse(); ++number) {
        const AttrChange& change = record_.attrs[number - 1];
        const bool stars = !change.cname && change.name == "star";
        starUp_ |= stars;
        if (change.cname == "战队等级") collectFeatures(change);

        const Control& row = line(number);
        const std::string label =
            change.cname.value_or(std::string(stars ? "星级" : Hero::getAttrCName(change.name)));
        write(row.child<Label>("txtname"), 1, label + ":");
        write(row.child<Label>("txtsrc"), 0.5f, std::to_string(change.src));
        write(row.child<Label>("txtdst"), 0.5f, std::to_string(change.dst.value_or(0)));
        row.child<Label>("txtdst").setVisible(change.dst.has_value());
        row.child<DisplayObject>("arrow").setVisible(change.dst.has_value());
    }
}

void LvUpUI::collectFeatures(const AttrChange& teamLevel) {
    // Leaves out the old level and takes in the new one: from 9 to 12 it collects the rows for 10,
    // 11 and 12. Without a dst the loop does not run.
    for (int level = teamLevel.src; level < teamLevel.dst.value_or(teamLevel.src); ++level) {
        for (const auto& row : OpenLvConfig::kRows) {
            if (row.charLv == level + 1 && row.newFunc) newfunc_.push_back(row.id);
        }
    }
}

void LvUpUI::showCells() {
    const HeroRecord* now = Hero::getInstance().getHero(record_.heroName.value_or(""));
    HeroGridS& before = HeroGridS::over(src_.child<DisplayObject>("head"));
    before.setHero(now);
    HeroGridS::over(dst_.child<DisplayObject>("head")).setHero(now);
    if (now && starUp_) {
        // The player's record already has the new quality, so the left cell gets a copy with one
        // less, such as 3 for 4. Changing the record itself would alter the player's hero.
        HeroRecord earlier = *now;
        earlier.quality = now->quality.value_or(1) - 1;
        before.setHero(earlier);
    }
}

void LvUpUI::slideIn(int number) {
    using namespace engine::actions;

    // The call past the last row ends the chain: with three rows slideIn(4) allows closing, and
    // with none slideIn(1) already does.
    canRemove_ = number > linesInUse();
    if (canRemove_) return;

    Control& row = line(number);
    // Read before the row is shifted left by its own width, as the slide has to end at the
    // layout's place.
    const Vec2 place = row.getPosition();
    row.setVisible(true);
    row.setPositionX(place.x - row.getContentSize().width);
    row.runAction(
        sequence(moveTo(kSlideSeconds, place), call(weakly(this, [this, number] { slideIn(number + 1); }))));
    UIManager::playMusic("lvUpAttr");
}

void LvUpUI::onReleased() {
    auto& guide = GuideManager::getInstance();
    guide.registerSubComponent();
    if (!canRemove_) return;

    UIManager::getInstance().removeUI(*this);
    Master::getInstance().dispatchEvent(LvUpUIEnd, record_);
    if (!newfunc_.empty()) {
        ScreenRegistry::getInstance().addUI(NewFuncUI::kPath, std::make_shared<std::vector<int>>(newfunc_));
    }
    guide.registerSubComponent();
}

}  // namespace moonharbor::legacy
