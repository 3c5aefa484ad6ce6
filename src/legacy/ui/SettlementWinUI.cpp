/*
 * Drives the victory page from its set-up to the last redraw. `init` registers the page in
 * `VictorySlot`, loads the effects, hides the battle's controls and listens for touches; the
 * setters then fill in the parts. `setMaster` and `setHeroes` start count-ups and store the end
 * values in `countingTeam_`, `heroExp_` and `countingHeroes_`, from which `stopCounting` writes
 * the final texts on a touch. The hero rows are redrawn from `formation_` by `drawHeroes`, which a
 * new formation, a level-up and the end of counting share.
 */
#include "legacy/ui/SettlementWinUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/Stage.h"
#include "core/ui/Progress.h"
#include "core/utils/Decorations.h"
#include "engine/skeleton/ArmatureNode.h"
#include "legacy/hero/Hero.h"
#include "legacy/ui/Children.h"
#include "legacy/ui/HeroGridS.h"
#include "legacy/ui/RewardCells.h"
#include "legacy/ui/VictorySlot.h"

namespace moonharbor::legacy {

using engine::ArmatureNode;

namespace {

constexpr int kStars = 3;
constexpr double kFirstStarDelay = 0.1;
constexpr double kStarInterval = 0.2;
constexpr double kLvUpDelay = 1;
constexpr int kLvUpZ = 99;
constexpr const char* kHeroExpPrefix = "EXP+";

std::shared_ptr<ArmatureNode> addArmature(DisplayObject& parent, const std::string& armatureName,
                                          Vec2 position, int z = 0) {
    auto armature = std::make_shared<ArmatureNode>(armatureName);
    armature->setAnchorPoint({0, 0});
    armature->setPosition(position);
    parent.node().addChild(armature, z);
    return armature;
}

/// Ends the label's count-up, if it has one, on this text.
void showFinal(Label& label, std::string_view text) {
    // The count-up has to stop first, or its next step would write over the text.
    label.stopAllActions();
    label.setString(text);
}

// Clears the label before counting, so a second call does not leave two count-ups on it. An amount
// of zero or less leaves the label empty and hides the icon.
void countUp(Label& label, DisplayObject& icon, int amount) {
    showFinal(label, "");
    icon.setVisible(amount > 0);
    if (amount > 0) Common::addNumAction(label, amount, "+");
}

}  // namespace

SettlementWinUI* SettlementWinUI::Instance() {
    // The cast is unchecked, so the slot must hold a page of this class. The returned pointer does
    // not keep the page alive; fetch it for each use instead of storing it.
    return static_cast<SettlementWinUI*>(VictorySlot::getInstance().page.lock().get());
}

SettlementWinUI::SettlementWinUI() : SettlementPage("res/common/SettlementWin", {0, 0, 0, 200}) {}

void SettlementWinUI::init() {
    VictorySlot::getInstance().page = this;
    openTimer();
    // The effect files are loaded before an `ArmatureNode` asks for their contents by name, as the
    // banner does right below.
    for (const auto* file : {"Star.json", "Win.json", "lvUpDesc/LvUp.json"}) {
        addArmatureFrame(std::string("res/common/effect/") + file);
    }
    addArmature(child<DisplayObject>("winbg"), "Win", {178, 75})->play("Animation1");

    hideBattleScreen();
    // The star, chapter and next parts stay hidden until `setStarNum`, `addConfirmBtn` and
    // `addNextBtn` show them.
    hideChildren(*this, {"overlord", "main.star", "main.chiefBtn", "main.chapterBtn", "main.nextBtn"});

    auto& back = child("main.chapterBtn.back");
    // Keeps a touch on the button from going on to the page, whose own listener would run
    // `stopCounting`.
    back.touchParent = false;
    back.addEventListener(Event::Click, &SettlementWinUI::close, this);
    addEventListener(Event::TouchEvent, &SettlementWinUI::stopCounting, this);
}

void SettlementWinUI::hideBattleScreen() {
    // Reaches the controls that the scene's UI holds at this moment; one added later is not hidden
    // by this.
    for (const auto& entry : Stage::getInstance().currentScene().getUI().getChildren()) {
        entry->setVisible(false);
    }
}

void SettlementWinUI::setStarNum(int num) {
    if (!alive()) return;
    child<DisplayObject>("winbg").setVisible(false);
    child("main.star").setVisible(true);

    const auto glow = Common::setBtnAnimation(child("main.star.xing2").node(), "LvUp", "lvup", {0, -5});
    glow->setScale(1.3f);
    glow->setVisible(false);
    child("main.star.xing1").setTop();

    // A `num` above three lights three stars, and zero or less lights none. The glow waits for the
    // third star, so two stars leave it hidden.
    for (int number = 1; number <= std::min(num, kStars); ++number) {
        const auto light = [this, number, glow] {
            lightStar(number);
            if (number == kStars) glow->setVisible(true);
        };
        // The stars light after 0.1, 0.3 and 0.5 seconds, one run of the timer for each.
        addTimer(light, kFirstStarDelay + kStarInterval * (number - 1), 1, this);
    }
}

void SettlementWinUI::lightStar(int number) {
    auto& star = child(fmt::format("main.star.xing{}", number));
    // The effect becomes a child of the star, so its place is reckoned in the star's own
    // coordinates, 35 units along both axes from `starbg`.
    const Vec2 center = star.child<DisplayObject>("starbg").getPosition() + Vec2{35, 35};
    addArmature(star, "Star", center)->play("Animation1", {.loop = false});
}

void SettlementWinUI::setMaster(int /*lv*/, float /*percent*/, int rewardExp, int rewardMoney, int addMoney) {
    // Keeps the totals for `stopCounting`. With `rewardMoney` 100 and `addMoney` 20 the label
    // counts up to +100, and a touch turns it into +120.
    countingTeam_ = TeamGain{rewardExp, rewardMoney + addMoney};
    countUp(txtexp_, child<DisplayObject>("main.master.expicon2"), rewardExp);
    countUp(txtmoney_, child<DisplayObject>("main.master.jbbicon"), rewardMoney);
}

void SettlementWinUI::setReward(const Rewards& reward) {
    if (alive()) showRewardCells(child("main.reward"), "grid", reward);
}

void SettlementWinUI::setHeroes(Formation expedition, std::optional<int> rewardExp) {
    if (!alive()) return;
    formation_ = std::move(expedition);
    // Pads a short formation with empty keys and cuts a long one to four, so `drawHeroes` cannot
    // index past `rows_`.
    formation_.resize(rows_.size());
    heroExp_ = rewardExp;
    // Must be set before the draw, because `drawHero` chooses by it between a count-up and the
    // final text.
    countingHeroes_ = true;
    drawHeroes();
}

Control& SettlementWinUI::rowControl(std::size_t index) const {
    return child(fmt::format("main.heroes.hero{}", index + 1));
}

// Packs the occupied places into the first rows while each cell still shows its original place.
// With places 1 and 3 taken, the first row shows place 1, the second place 3, and `used` ends at
// 2. The keys are cleared first so that a row left over from a larger formation no longer answers
// to its hero in `onHeroLvUp`.
void SettlementWinUI::drawHeroes() {
    for (auto& row : rows_) {
        row.hero.clear();
    }
    int used = 0;
    for (int place = 1; place <= std::ssize(formation_); ++place) {
        if (!formation_[place - 1].empty()) drawHero(used++, place);
    }
    showNumbered(child("main.heroes"), "hero", 1, used);

    // The large portrait is of the hero in the first occupied place, which need not be place 1.
    auto& leader = CommonGrid::bind(child("heroBody"));
    leader.setHeroIcon(rows_.front().hero, CommonGrid::Portrait::Big);
    leader.icon().setFlippedX(true);
}

void SettlementWinUI::drawHero(std::size_t index, int place) {
    auto& row = rows_[index];
    const auto& control = rowControl(index);
    row.hero = formation_[place - 1];
    // A cell is built for one place, so it is replaced when the row's place changes and otherwise
    // reused. `place` starts at 0, which matches no real place, so the first draw builds the cell.
    if (row.place != place) {
        if (row.cell) row.cell->removeFromParent();
        row.cell = &HeroGridS::over(control.child("headlv6"), place);
        row.place = place;
    }

    const auto* hero = Hero::getInstance().getHero(row.hero);
    row.cell->setHero(hero);
    // The float factor comes first to avoid integer division: 50 of 200 gives 25 percent. An
    // unknown hero gets an empty bar.
    control.child<Progress>("exp").setPercent(hero ? 100.f * hero->exp / hero->getExpForNextLv() : 0);

    auto& gain = control.child<Label>("txtexp");
    const bool gains = hero && heroExp_;
    // Ends any earlier count-up before a new one starts. A redraw while `countingHeroes_` is set
    // therefore begins the count again.
    showFinal(gain, gains && !countingHeroes_ ? kHeroExpPrefix + std::to_string(*heroExp_) : "");
    if (gains && countingHeroes_) Common::addNumAction(gain, *heroExp_, kHeroExpPrefix);
}

void SettlementWinUI::onHeroLvUp(std::string_view heroName) {
    const auto row = std::ranges::find(rows_, heroName, &HeroRow::hero);
    // Unused rows hold an empty key, so an empty name would match one of them; it is turned away
    // here.
    if (!alive() || heroName.empty() || row == rows_.end()) return;

    addArmatureFrame("res/common/effect/lvUpTxt/lvUpTxt.json");
    const Rect box = rowControl(row - rows_.begin()).getBoundingBox();
    const auto words =
        addArmature(child("main.heroes"), "lvUpTxt", {box.center().x, box.y + box.height}, kLvUpZ);
    words->setScale(0.7f);
    // The words are in place at once but play a second later. The timer's copy of the pointer
    // keeps the armature alive until then.
    addTimer([words] { words->play("头像升级啦", {.loop = false}); }, kLvUpDelay, 1, this);
    drawHeroes();
}

void SettlementWinUI::stopCounting() {
    // Taking the value out makes later touches do nothing until `setMaster` runs again. Without a
    // gain the experience label is emptied, while the money label shows 0.
    if (const auto gain = std::exchange(countingTeam_, {})) {
        showFinal(txtexp_, gain->exp > 0 ? fmt::format("+{}", gain->exp) : "");
        showFinal(txtmoney_, gain->money > 0 ? fmt::format("+{}", gain->money) : "0");
    }
    // The flag is cleared before the redraw, so `drawHero` writes the final text instead of
    // counting again.
    if (std::exchange(countingHeroes_, false)) drawHeroes();
}

}  // namespace moonharbor::legacy
