/*
 * Runs the screen on which a line-up is edited and sent into a fight. Taps in the hero list go
 * through clickHero and drags through onSlotTouch and drop; both change heroFightList, then call
 * showFightList to redraw the slots and refreshHeroList to update the marks in the list. Figures
 * are only requested here, and figures_ loads them on later frames, reading the hero back from the
 * two line-ups. Both the fight and the save button lead to onFight, which checks the line-up, may
 * ask for confirmation, and then runs the hooks of a concrete screen around the switch to the
 * fight scene.
 */
#include "legacy/ui/HeroFightListUI.h"

#include <algorithm>
#include <cmath>

#include "core/base/Stage.h"
#include "core/managers/UIManager.h"
#include "core/utils/DateTools.h"
#include "core/utils/Format.h"
#include "core/utils/Widgets.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NineSliceNode.h"
#include "legacy/hero/Hero.h"
#include "legacy/ports/GuideManager.h"
#include "legacy/ui/Buttons.h"
#include "legacy/ui/Children.h"
#include "legacy/ui/FormationState.h"
#include "legacy/ui/HeroGridS.h"
#include "legacy/ui/ScreenRegistry.h"
#include "scene/MainScene.h"
#include "ui/TipsUI.h"

namespace moonharbor::legacy {

using namespace engine::actions;

namespace {

// Serves two purposes: the hero list's moveDistance, and the limit in drop() under which a touch
// on a slot counts as a tap.
constexpr float kTapDistance = 5;
constexpr float kFloorTop = 560;
constexpr float kFloorBelow = 80;  // at least; further where the window reaches lower
constexpr const char* kBackground = "res/common/HeroFightListBg.png";

void setGray(const Control& slot, int n, bool gray) {
    for (const std::string& part : {std::string("itembg"), "no" + std::to_string(n)}) {
        Shader::setShader(slot.child<DisplayObject>(part).node(),
                          gray ? Shader::SHADER_TYPE_GRAY : Shader::Effect{});
    }
}

void showPlaced(const Control& item, bool placed) {
    item.child<DisplayObject>("checked").setVisible(placed);
    item.child<DisplayObject>("zhedang").setVisible(placed);
}

// Runs after each tap in the hero list, whether the hero was placed, taken out or neither. Heroes
// other than those named here leave the guide alone.
void tellGuide(std::string_view hero) {
    using namespace GuideDefine;

    auto& guide = GuideManager::getInstance();
    if (hero == GUIDE_HERO_FIRST) {
        guide.removeMask({{GUIDE_CHAPTER_FIRST, 6},
                          {GUIDE_CHAPTER_FIGHT_SEC, 4},
                          {GUIDE_CHAPTER_FIGHT_THIRD, 4},
                          {GUIDE_HERO_ACTIVE, 9}});
    } else if (hero == GUIDE_HERO_SECOND) {
        guide.removeMask({{GUIDE_CHAPTER_FIRST, 7},
                          {GUIDE_CHAPTER_FIGHT_SEC, 5},
                          {GUIDE_CHAPTER_FIGHT_THIRD, 5},
                          {GUIDE_HERO_ACTIVE, 11}});
    } else if (hero == GUIDE_HERO_TO_ACTIVATE) {
        guide.removeMask({{GUIDE_HERO_ACTIVE, 10}});
    } else if (hero == GUIDE_HERO_FOURTH) {
        guide.removeMask({{GUIDE_HERO_ACTIVE, 12}});
    }
}

}  // namespace

HeroFightListUI::HeroFightListUI(EnemyLineUp enemies, bool assistOpened)
    : Control("res/common/HeroFightListSkin", {"res/common/HeroFightList.plist", "res/common/an.plist"}),
      isAssistOpened(assistOpened),
      enemyFightList(std::move(enemies)),
      figures_(*this, [this](int key) {
          // Read each time a figure is loaded, so it reflects the line-up of that moment.
          // Opponents' keys start at 11 while the array starts at 0: key 12 reads index 12 - 10 -
          // 1 = 1, the second opponent.
          if (key < FormationFigures::kEnemyKeys) return heroFightList.heroIn(key);
          return enemyFightList.at(key - FormationFigures::kEnemyKeys - 1).value_or(HeroRecord{}).name;
      }) {
    name = "Fight";
    hideChildren(*this, {"vrdl"});
    FormationState::getInstance().instance = this;
}

HeroFightListUI* HeroFightListUI::Instance() {
    // The downcast relies on instance holding a HeroFightListUI, as the constructor stores it. The
    // caller gets a plain pointer and no share in the screen's lifetime.
    return static_cast<HeroFightListUI*>(FormationState::getInstance().instance.lock().get());
}

void HeroFightListUI::init(std::string_view goName) {
    addBackground();
    hideChildren(*this, {goName == "save" ? "fight" : "save", "rec", "txmc1", "txmc2", "timeDesTxt",
                         "timeTxt", "checked"});
    showNumbered(child("szyx"), "kapai", 0);
    for (int n = 1; n <= kSlots; ++n) {
        hideChildren(ownSlot(n), {"xhr", "lock"});
        CommonGrid::bind(ownSlot(n).child<DisplayObject>("itembg"));
    }
    list_.setDirection(List::UI_LIST_HORIZONTAL);
    list_.setBtwSpace(0);
    list_.moveDistance = kTapDistance;
    addPowerNumber();
    // Comes before the first drawing, but the order is not critical for the figures: play() merely
    // queues keys, and they are worked through from the next frame on.
    figures_.start();
    listen();

    showFightList();
    showHeroes();
    // Draws the opponents given to the constructor. The parameter is taken by value, so the member
    // can be passed to the very function that overwrites it.
    setEnemyFightList(enemyFightList);
}

void HeroFightListUI::addBackground() {
    addTexture(kBackground);
    const auto frame = engine::SpriteFrame::whole(engine::TextureCache::getInstance().addImage(kBackground));
    const auto background = std::make_shared<engine::NineSliceNode>(frame, Rect{});
    const auto& stage = Stage::getInstance();
    // The picture's top edge stays at 560 and only its bottom moves. With a uiBottom of 120, below
    // is 120, the height 680, and the picture spans -120 to 560; with 50 it spans -80 to 560.
    const float below = std::max(kFloorBelow, stage.uiBottom());
    background->setContentSize({stage.width(), kFloorTop + below});
    background->setAnchorPoint({0.5f, 0});
    background->setPosition({getContentSize().width / 2, -below});
    node().addChild(background, -1);
}

void HeroFightListUI::addPowerNumber() {
    Label& place = child<Label>("power.txtpower");
    // The layout's label is blanked and serves only as the position for the bitmap number that
    // replaces it.
    place.setString("");
    power_->setString("0");
    power_->setAnchorPoint({0, 0.5f});
    power_->setPosition(place.getPosition() + Vec2{0, 5});
    child("power").node().addChild(power_);
}

void HeroFightListUI::listen() {
    Control& back = child("back");
    back.touchParent = fight_.touchParent = false;
    back.addEventListener(Event::Released, &HeroFightListUI::closeUI, this);
    fighter_.addEventListener(Event::TouchEvent, &HeroFightListUI::onSlotTouch, this);
    fight_.addEventListener(Event::Click, &HeroFightListUI::onFight, this);
    child("save").addEventListener(Event::Click, &HeroFightListUI::onFight, this);
    pageOnClick(*this, list_);
    child("rec").addEventListener(Event::Click,
                                  [] { ScreenRegistry::getInstance().addChildUI("src/ui/HeroRec2UI"); });
}

void HeroFightListUI::addStage() {
    marginCenter();
    setPositionY(Stage::getInstance().uiBottom());

    // In a narrow window the screen manager's corner for the button lies outside it.
    Control& back = child("back");
    // Zero in window coordinates, converted to the screen's own, tells how much of its left side
    // is cut off, so the screen must have its final position by now. At scale 1 and a left edge at
    // -100 the result is 100; in a wide window it is negative and counts as 0.
    const float cutOff = std::max(0.f, node().convertToNodeSpace({}).x);
    // Measured from the layout's position rather than the current one, so that repeated calls do
    // not push the button further each time.
    back.setPosition(back.getSkin()->x + cutOff, back.getSkin()->y);
}

void HeroFightListUI::closeUI() {
    doClose();
    UIManager::getInstance().removeUI(*this);
}

void HeroFightListUI::clear() {
    figures_.unloadAll();
    Control::clear();
    FormationState::getInstance().instance.reset();
}

// The line-up

void HeroFightListUI::resetHeroFightList(std::shared_ptr<LineUp> list, std::vector<int> limit) {
    heroFightList = FightLineUp(std::move(list), std::move(limit));
    showFightList();
    refreshHeroList();
}

void HeroFightListUI::setDefaultHeroList(LineUp& list) {
    const std::vector<HeroRecord> heroes = getHeroList();
    for (std::size_t i = 0; i < heroes.size() && i < kSlots; ++i) {
        list.push_back(heroes[i].name);
    }
}

std::vector<HeroRecord> HeroFightListUI::getHeroList() {
    return Hero::getInstance().getSortedHeroes();
}

void HeroFightListUI::clickHero(const std::string& hero) {
    // A hero already placed is taken out. Any other goes to the marked slot if that is empty; with
    // no such slot the line-up stays as it is.
    if (const std::optional<int> n = heroFightList.slotOf(hero)) {
        heroFightList.put(*n, "");
        showFightList(n);
    } else if (loadno_ && heroFightList.heroIn(*loadno_).empty()) {
        heroFightList.put(*loadno_, hero);
        UIManager::playMusic("lvUpAttr");
        showFightList(loadno_);
    }
    refreshHeroList();
}

// Drawing

void HeroFightListUI::showFightList(std::optional<int> index1, std::optional<int> index2) {
    // Has to be set before the loop, because drawOwnSlot compares each slot with it to show the
    // marker.
    loadno_ = heroFightList.nextSlot();
    for (int n = 1; n <= kSlots; ++n) {
        drawOwnSlot(n);
        // With no index1 every slot gets past this. With 2 alone only slot 2 does, since an unset
        // index2 equals no number; with 2 and 4 both do. The others keep their running figures.
        if (index1 && index1 != n && index2 != n) continue;
        if (const std::string hero = heroFightList.heroIn(n); !hero.empty()) {
            playArm(n);
            addHeroSprite(n, hero, index1.has_value());
        } else {
            stopArm(n);
            removeHeroSprite(n);
        }
    }
    // Raising from last to first leaves slot 1 on top, which also undoes the raising of a dragged
    // slot.
    for (int n = kSlots; n >= 1; --n) {
        ownSlot(n).setTop();
    }
    power_->setString(std::to_string(getAllFight()));
}

void HeroFightListUI::drawOwnSlot(int n) {
    const Control& slot = ownSlot(n);
    const HeroRecord* hero = Hero::getInstance().getHero(heroFightList.heroIn(n));
    setCareerIcon(slot, hero ? hero->career : std::nullopt);
    setLvIcon(slot, hero ? hero->lv : 0);
    slot.child<DisplayObject>("loadhere").setVisible(loadno_ == n);

    const bool empty = heroFightList.heroIn(n).empty();
    const std::optional<int> closed = FightLineUp::closedUntil(n);
    // Gray is kept for an empty slot that the player's level has opened but this fight bars. One
    // still closed by level shows the level it needs instead.
    setGray(slot, n, empty && !closed && !checkLimitGrid(n));
    Label& notice = slot.child<Label>("txtlv");
    notice.setAnchorPoint(0.5f, 0);
    notice.setString(empty && closed ? Common::format("战队达到\n%d级开放", *closed) : "");
}

void HeroFightListUI::setEnemyFightList(EnemyLineUp enemyList) {
    enemyFightList = std::move(enemyList);
    for (int n = 1; n <= kSlots; ++n) {
        const Control& slot = child("enemy.hero" + std::to_string(n));
        const std::optional<HeroRecord>& enemy = enemyFightList[n - 1];
        const int key = FormationFigures::kEnemyKeys + n;
        // Only queues or drops the figure; the list was replaced above, so the later load finds
        // the new opponent.
        enemy ? playArm(key) : stopArm(key);
        setCareerIcon(slot, enemy ? enemy->career : std::nullopt);
        setLvIcon(slot, enemy ? enemy->lv : 0);
        setGray(slot, n, !enemy);
        hideChildren(slot, {"xhr2"});
    }
}

void HeroFightListUI::showHeroes() {
    list_.removeAllItem();
    heroGridList.clear();
    for (const HeroRecord& hero : getHeroList()) {
        addListItem(hero);
    }
    list_.setBgVisiable(false);
}

void HeroFightListUI::addListItem(const HeroRecord& hero) {
    Control& item = *list_.getItemByNum(list_.addItem());
    // Held weakly, so refreshHeroList can pass over an item that is gone.
    heroGridList[hero.name] = &item;
    item.touchParent = false;
    hideChildren(item, {"dead", "keep"});
    showPlaced(item, isInFightList(hero.name));
    Common::setLabelCenter(item.child<Label>("lv"));
    item.child<Label>("lv").setString(hero.lv);

    HeroGridS& cell = item.addChild(make<HeroGridS>());
    cell.setPosition(-2, item.child<DisplayObject>("itembg").getPositionY());
    cell.setHero(hero);
    // The portrait cell was added last and would cover these marks, so they are raised above it.
    for (const char* mark : {"zhedang", "checked", "keep"}) {
        item.child<DisplayObject>(mark).setTop();
    }

    // The name is copied because the record belongs to a temporary list in showHeroes, which is
    // gone by the time of a tap.
    const auto onTap = [this, tapped = hero.name] {
        clickHero(tapped);
        tellGuide(tapped);
    };
    item.addEventListener(Event::Released, onTap, this);
    refreshListItem(item, hero);
}

void HeroFightListUI::refreshHeroList() {
    for (const auto& [hero, entry] : heroGridList) {
        if (const auto item = entry.lock()) showPlaced(*item, isInFightList(hero));
    }
}

void HeroFightListUI::setLvIcon(const Control& item, int lv) {
    item.child<Label>("lvv").setString(lv > 0 ? "lv." + std::to_string(lv) : "");
}

void HeroFightListUI::setCareerIcon(const Control& item, std::optional<int> id) {
    showNumbered(item, "careersicon", id.value_or(0));
}

void HeroFightListUI::removeHeroSprite(int index) {
    auto* icon = child("szyx").getChild("heroicon" + std::to_string(index));
    // The base class creates no such icon, since its addHeroSprite is empty, so finding none is
    // normal.
    if (!icon) return;
    icon->runAction(sequence(easeSineOut(moveBy(0.35, {Stage::getInstance().width(), 0})),
                             call(weakly(icon, &DisplayObject::removeFromParent))));
}

// Ends 50 below where the control stands, so the caller places it that much too high beforehand.
// The height is squashed to 0.7 and ends at 1, whatever it was; the horizontal scale is kept,
// along with any mirroring.
void HeroFightListUI::jumpAction(DisplayObject& ctrl) {
    const float scaleX = ctrl.getScaleX();
    ctrl.runAction(spawn(easeSineOut(jumpTo(0.25, ctrl.getPosition() - Vec2{0, 50}, 100, 1)),
                         sequence(scaleTo(0.25, Vec2{scaleX, 0.7f}), scaleTo(0.25, Vec2{scaleX, 1}))));
}

// Dragging

std::optional<int> HeroFightListUI::slotUnder(Vec2 point) const {
    // Compares addresses, so touching nothing, or a child that is not a slot, gives no slot.
    const DisplayObject* touched = fighter_.getTouchedChild(point);
    for (int n = 1; n <= kSlots; ++n) {
        if (touched == &ownSlot(n)) return n;
    }
    return std::nullopt;
}

void HeroFightListUI::onSlotTouch(const TouchRecord& record) {
    switch (record.etype) {
        case Event::Touch_began:
            // An empty slot starts no drag, so drag_ stays unset and the moves and the end that
            // follow do nothing to the line-up.
            if (const std::optional<int> n = slotUnder(record.p); n && !heroFightList.heroIn(*n).empty()) {
                touchNo_ = *n;
                drag_ = {record.p.x, record.p.x};
                ownSlot(*n).setTop();
            }
            break;
        case Event::Touch_moved:
            if (drag_) {
                auto& picture = ownSlot(touchNo_).child<DisplayObject>("itembg");
                // Touch points are in window units and the picture in scaled ones: a move from 100
                // to 120 at a uiScale of 2 shifts it by 10. The exchange stores the new point for
                // the next step.
                const float way = record.p.x - std::exchange(drag_->lastX, record.p.x);
                picture.setPositionX(picture.getPositionX() + way / Stage::getInstance().uiScale());
            }
            break;
        case Event::Touch_ended:
            if (const std::optional<Drag> drag = endDrag()) drop(record.p, *drag);
            break;
        case Event::Touch_out:
        case Event::Touch_cancelled:
            endDrag();
            showFightList(touchNo_);
            break;
        case Event::Touch_over: break;
    }
}

std::optional<HeroFightListUI::Drag> HeroFightListUI::endDrag() {
    // Works without a drag too, as touchNo_ starts at 1 and so names a real slot.
    ownSlot(touchNo_).child<DisplayObject>("itembg").setPositionX(0);
    return std::exchange(drag_, std::nullopt);
}

void HeroFightListUI::drop(Vec2 point, Drag drag) {
    const std::optional<int> target = slotUnder(point);
    if (!target) return;
    if (target == touchNo_) {
        // Compares with where the touch began: from 100 to 104 takes the hero out, while 100 to
        // 105 leaves it in place.
        if (std::abs(point.x - drag.firstX) < kTapDistance) deleteFightHero(heroFightList.heroIn(touchNo_));
    } else if (!heroFightList.heroIn(*target).empty() || heroFightList.isUsable(*target)) {
        swapFightList(*target, touchNo_);
    }
    showFightList(target, touchNo_);
    refreshHeroList();
}

// Starting the fight

void HeroFightListUI::onFight() {
    const std::time_t now = DateTools::getTime();
    // The second is stored even when the click is then refused, so of several clicks within one
    // second only the first gets as far as canFight and its message. The stored value is shared by
    // all formation screens.
    if (std::exchange(FormationState::getInstance().lastFightClick, now) == now || !canFight()) return;
    setFightEnabled(false);
    doFight();
}

bool HeroFightListUI::canFight() const {
    const auto refuse = [](std::string_view reason) {
        TipsUI::showTipsOnlyConfirm(reason);
        return false;
    };
    const int placed = getHeroFightListCnt();
    const bool hasAssist = !heroFightList.heroIn(FightLineUp::kAssistSlot).empty();
    if (placed == 0) return refuse("请先上阵英雄，然后开始战斗");
    // One filled slot together with a filled assist slot means that the assist hero stands alone.
    if (placed == 1 && hasAssist) return refuse("请先上阵非援助英雄，然后开始战斗");
    if (!hasAssist && isAssistOpened && !isGuide) return refuse("请上阵援助英雄，然后开始战斗");
    return true;
}

void HeroFightListUI::doFight() {
    if (isGuide || getHeroFightListCnt() >= getOpenNum()) return doTeamFight();

    const auto onAnswer = [this](const ConfirmRecord& answer) {
        // Enabled again on either answer, since onFight disabled the button before the question
        // was put.
        setFightEnabled(true);
        if (answer.etype == Event::Confirm_yes) doTeamFight();
    };
    TipsUI::showTips(Common::format("你的出战阵容不足%d人，是否继续？", getOpenNum()))
        .addEventListener(Event::Confirm, onAnswer, this);
}

// The order matters: the line-up is copied and the monsters are set while the screen is still
// intact, because the scene switch clears it before doFightFinal runs.
void HeroFightListUI::doTeamFight() {
    sendFightMsg();
    fightHeroes = heroFightList.records();
    setMonsters();
    toFightScene();
    doFightFinal();
}

Scene& HeroFightListUI::toFightScene(std::optional<int> fightType, ItemCmd::Args args) {
    auto& stage = Stage::getInstance();
    if (stage.isScene("fight")) return stage.currentScene();

    FightControl control{.AHeroes = heroFightList.records()};
    for (const auto& enemy : enemyFightList) {
        // Gaps close up here: opponents in slots 1 and 3 become the first and second entries of
        // BHeroes.
        if (enemy) control.BHeroes.push_back(*enemy);
    }
    const auto scene = make<FightScene>(std::move(control), fightType, std::move(args));

    // The switch clears this screen, so the fight keeps it allocated for the sake of its hooks.
    const auto self = share(*this);
    // The hooks are attached before the switch, so that events sent during it are not missed.
    scene->addEventListener(Event::InitEnd, [self] { self->onFightInit(); });
    scene->addEventListener(Event::FightEnd, [self] { self->onFightEnd(); });
    scene->addEventListener(Event::FightDie, [self] { self->onFightDie(); });
    stage.replaceScene(scene);
    return *scene;
}

Scene& HeroFightListUI::returnToMainScene() {
    const auto scene = make<MainScene>();
    Stage::getInstance().replaceScene(scene);
    return *scene;
}

}  // namespace moonharbor::legacy
