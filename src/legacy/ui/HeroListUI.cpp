/*
 * Turns the hero table and the player's heroes into a queue of entries, then into cards. refresh()
 * only fills the queue; the Frame listener set in init() takes out one entry at a time and appends
 * a card, filled according to the kind of entry. Both kinds of hero end in finishCard(), which
 * scrolls to a wanted hero and registers the card with the guide. The guide is shared, so clear()
 * withdraws those registrations.
 */
#include "legacy/ui/HeroListUI.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "core/base/Sprite.h"
#include "core/base/Stage.h"
#include "core/managers/UIManager.h"
#include "core/ui/Button.h"
#include "core/ui/Progress.h"
#include "legacy/hero/BaseMath.h"
#include "legacy/hero/Hero.h"
#include "legacy/item/BagData.h"
#include "legacy/ports/GuideManager.h"
#include "legacy/ui/Children.h"

namespace moonharbor::legacy {

using namespace GuideDefine;

namespace {

constexpr float kCardGap = 5;
constexpr float kDragThreshold = 5;
constexpr float kPortraitScale = 0.97f;
constexpr int kGemLevel = 10;
constexpr int kEquipLevel = 11;

constexpr GuideSteps kBackSteps{{GUIDE_HERO_ACTIVE, 5},
                                {GUIDE_HERO_ACTIVE_SHOP, 4},
                                {GUIDE_POWER, 8},
                                {GUIDE_SKILL_STRENGTH, 15},
                                {GUIDE_PARTNER, 5}};

constexpr GuideSteps kFirstHeroSteps{{GUIDE_POWER, 2},          {GUIDE_TRAIN, 2},   {GUIDE_TALENT, 2},
                                     {GUIDE_SKILL_STRENGTH, 2}, {GUIDE_PARTNER, 2}, {GUIDE_HERO_LV_UP, 2}};

// clear() unregisters by this list alone, so it must contain each step that init() and
// registerWithGuide() register. A step added to kBackSteps, kFirstHeroSteps or a single
// registration belongs here too.
constexpr GuideSteps kAllSteps{{GUIDE_GEM_QUICK, 2},
                               {GUIDE_HERO_ACTIVE, 2},
                               {GUIDE_HERO_ACTIVE, 5},
                               {GUIDE_HERO_ACTIVE_SHOP, 2},
                               {GUIDE_HERO_ACTIVE_SHOP, 4},
                               {GUIDE_HERO_LV_UP, 2},
                               {GUIDE_TRAIN, 2},
                               {GUIDE_TALENT, 2},
                               {GUIDE_SKILL_STRENGTH, 2},
                               {GUIDE_SKILL_STRENGTH, 9},
                               {GUIDE_SKILL_STRENGTH, 15},
                               {GUIDE_PARTNER, 2},
                               {GUIDE_PARTNER, 5},
                               {GUIDE_POWER, 2},
                               {GUIDE_POWER, 8},
                               {GUIDE_EQUIP, 2}};

int fragmentsHeld(const HeroDefine::Row& hero) {
    return BagData::getInstance().getItemNumByItemId(hero.fragId);
}

// Needs card.heroName to be set, as the picture's path is built from it. Without a picture the
// card simply has no portrait. Depth -1 puts it behind the layout's parts.
void addPortrait(HeroListUI::Card& card, const Shader::Effect& effect = {}) {
    const auto portrait = Sprite::create("heroicon", fmt::format("res/hero/nicon/{}.jpg", card.heroName));
    if (!portrait) return;
    const Size size = card.getContentSize();
    portrait->touchEnabled = false;
    portrait->setAnchorPoint(0.5f, 0.5f);
    portrait->setPosition(size.width / 2, size.height / 2);
    portrait->setScale(kPortraitScale);
    portrait->shader(effect);
    card.addChild(portrait, -1);
}

}  // namespace

bool HeroListUI::sortUnRecruited(const HeroDefine::Row& a, const HeroDefine::Row& b) {
    // Compared from left to right, ascending. The negated count puts the larger holding first: 30
    // fragments rank as -30, before 10 as -10. Equal holdings go by the smaller `fragment`, then
    // by heroId.
    const auto rank = [](const auto& hero) {
        return std::tuple(-fragmentsHeld(hero), hero.fragment, hero.heroId);
    };
    return rank(a) < rank(b);
}

HeroListUI::HeroListUI(Mode mode, std::string heroName, int career)
    : Control("res/hero/HeroListSkin", {"res/hero/HeroList.plist", "res/common/an.plist"}),
      mode_(mode),
      heroName_(std::move(heroName)),
      career_(career) {}

void HeroListUI::init() {
    auto& back = child<Button>("back");
    back.addEventListener(Event::Click, &HeroListUI::onClose, this);
    addArmatureFrame("res/common/effect/progup/progup.json");
    addArmatureFrame("res/common/effect/lvUpTxt/lvUpTxt.json");

    herolist_.setDirection(List::UI_LIST_HORIZONTAL);
    herolist_.setBtwSpace(kCardGap);
    herolist_.moveDistance = kDragThreshold;
    herolist_.setBgVisiable(false);

    refresh();
    openTimer();
    addEventListener(Event::Frame, &HeroListUI::addNextCard, this);
    hideChildren(*this, {"ok", "herocnt.selCntTxt"});
    GuideManager::getInstance().registerComponent(back, kBackSteps);
}

void HeroListUI::addStage() {
    const auto& stage = Stage::getInstance();
    setPositionY(stage.uiBottom());

    // The back button stands at the very edge, which a narrow window would cut off.
    if (stage.uiScale() >= 1) return;
    setScale(stage.uiScale());
    // The world's origin, converted to the parent's space, gives the window's left edge wherever
    // the parent itself stands.
    setPositionX(getParent()->node().convertToNodeSpace({}).x);
}

void HeroListUI::onClose() {
    GuideManager::getInstance().removeMask(kBackSteps);
    UIManager::getInstance().removeUI(*this);
}

void HeroListUI::clear() {
    Control::clear();
    GuideManager::getInstance().unregisterComponent(kAllSteps);
}

void HeroListUI::refresh() {
    showHeroCnt();
    sortHeroes();
}

void HeroListUI::showHeroCnt() {
    child<Label>("herocnt.txtnum").setString(Hero::getInstance().getHeroCount());
}

// Owned records are copied, so a queued entry holds the hero as it was at this call. The record's
// career outranks the table's: with career_ 2, an owned hero whose record says 2 is listed even if
// its row says 1.
void HeroListUI::sortHeroes() {
    const auto passes = [this](int career) { return career_ == 0 || career == career_; };
    std::vector<HeroRecord> owned;
    std::vector<HeroDefine::Row> missing;
    for (const auto& row : HeroDefine::DefineConfig()) {
        if (row.tag != HeroDefine::HERO_TAG_HERO) continue;
        const auto* hero = Hero::getInstance().getHero(row.name);
        if (hero && mode_ != Mode::Unrecruited && passes(hero->career.value_or(row.career)))
            owned.push_back(*hero);
        if (!hero && mode_ != Mode::Recruited && passes(row.career)) missing.push_back(row);
    }
    std::ranges::sort(owned, Hero::sortRecruitedHero);
    std::ranges::sort(missing, sortUnRecruited);

    sortedHeroes_.assign(owned.begin(), owned.end());
    if (!owned.empty() && !missing.empty()) sortedHeroes_.emplace_back(Separator{});
    sortedHeroes_.insert(sortedHeroes_.end(), missing.begin(), missing.end());
}

void HeroListUI::addNextCard() {
    if (sortedHeroes_.empty()) return;
    // The entry leaves the queue before its card is built, because building calls a hook, and a
    // hook that calls refresh() replaces the queue's contents.
    const Entry entry = std::move(sortedHeroes_.front());
    sortedHeroes_.pop_front();
    addHeroToList(entry);
}

// The card joins the strip before it is filled, since finishCard() and registerWithGuide() take
// the item count as this card's number. A separator skips finishCard(); its empty heroName would
// otherwise match a heroName_ left at its empty default.
void HeroListUI::addHeroToList(const Entry& entry) {
    const auto card = make<Card>(shareSkin(herolist_.getItemSkin()));
    herolist_.addItem(card);
    hideChildren(*card, {"selectIcon"});

    if (const auto* owned = std::get_if<HeroRecord>(&entry)) {
        fillRecruited(*card, *owned);
        finishCard(*card, owned->career.value_or(0), owned->lv);
    } else if (const auto* missing = std::get_if<HeroDefine::Row>(&entry)) {
        fillUnrecruited(*card, *missing);
        finishCard(*card, missing->career, 0);
    } else {
        hideChildren(*card, {"unrecruited", "txtname", "recruited", "careericon", "herobg"});
    }
}

void HeroListUI::fillRecruited(Card& card, const HeroRecord& hero) {
    card.heroName = hero.name;
    hero.showHeroNameLabel(card.child<Label>("txtname"));
    hideChildren(card, {"split", "unrecruited"});
    addPortrait(card);
    refreshRecruitedHero(card);
    refreshLvUp(card, hero);
    card.addEventListener(
        Event::TouchEvent, [this, &card](const TouchRecord& record) { onClickRecruitedHero(record, card); },
        this);

    const int quality = hero.quality.value_or(0);
    showNumbered(card.child("recruited.star"), "star", 1, quality);
    if (const auto frame = Sprite::create("grid", fmt::format("res/hero/nicon/qualitybg{}.png", quality))) {
        card.addChild(frame).setPosition(card.child<DisplayObject>("herobg").getPosition());
    }
}

void HeroListUI::fillUnrecruited(Card& card, const HeroDefine::Row& hero) {
    card.heroName = hero.name;
    card.child<Label>("txtname").setString(hero.cname);
    addPortrait(card, Shader::SHADER_TYPE_GRAY);

    const int held = fragmentsHeld(hero);
    const auto cost = BaseMath::getHeroRecruitFrag(hero.name);
    // With a cost of 30, holding 30 shows the activation button and holding 12 shows "12/30". An
    // unknown cost counts as not affordable and leaves the progress text as the layout has it.
    const bool isAffordable = cost && held >= cost->fragments;
    hideChildren(card, {"split", "recruited", isAffordable ? "unrecruited.prog" : "unrecruited.activation"});
    if (isAffordable) {
        card.child("unrecruited.activation")
            .addEventListener(
                Event::Click, [this, &card](const ClickRecord& record) { onClickComposeHero(record, card); },
                this);
        // An affordable hero answers through the button only: the card itself gets no listener, so
        // onClickUnRecruitedHero() is not called for it.
        return;
    }
    if (cost)
        card.child<Label>("unrecruited.prog.txtprog").setString(fmt::format("{}/{}", held, cost->fragments));
    card.addEventListener(
        Event::TouchEvent, [this, &card](const TouchRecord& record) { onClickUnRecruitedHero(record, card); },
        this);
}

void HeroListUI::finishCard(Card& card, int career, int lv) {
    card.touchParent = false;
    showNumbered(card.child("careericon"), "careericon", career);
    // Done after the portrait and the quality frame were added, so that these parts lie above
    // both.
    for (const auto* part : {"unrecruited", "recruited", "careericon", "txtname"}) {
        card.child<DisplayObject>(part).setTop();
    }

    // A reference into the shared options: clearing it uses up the request, so later lists do not
    // jump to that hero. A match with heroName_ scrolls as well but leaves the request standing.
    auto& targetHero = HeroListOptions::getInstance().targetHero;
    if (card.heroName == heroName_ || card.heroName == targetHero) {
        herolist_.showTopItem(herolist_.getItemCount());
        if (card.heroName != heroName_) targetHero.clear();
    }
    registerWithGuide(card, lv);
}

// The scroll callback keeps this card's number by value, since more cards may have been added by
// the time it runs. A hero not owned comes with lv 0 and misses both limits; level 10 registers
// the gem step, level 11 the equipment step too.
void HeroListUI::registerWithGuide(Card& card, int lv) {
    auto& guide = GuideManager::getInstance();
    const GuideOptions options{
        .delayTime = 0.3,
        .noDelayFun = weakly(this, [this, num = herolist_.getItemCount()] { herolist_.showTopItem(num); })};
    auto& activation = card.child("unrecruited.activation");
    const bool isFirst = card.heroName == GUIDE_HERO_FIRST;

    if (isFirst) guide.registerComponent(card, kFirstHeroSteps, options);
    if (lv >= kGemLevel) guide.registerComponent(card, {{GUIDE_GEM_QUICK, 2}}, options);
    if (lv >= kEquipLevel) guide.registerComponent(card, {{GUIDE_EQUIP, 2}}, options);
    if (card.heroName == GUIDE_HERO_TO_ACTIVATE)
        guide.registerComponent(activation, {{GUIDE_HERO_ACTIVE, 2}}, options);
    if (isFirst) guide.registerComponent(activation, {{GUIDE_HERO_ACTIVE_SHOP, 2}}, options);
}

void HeroListUI::refreshLvUp(Card& card, const HeroRecord& hero) {
    const bool isMax = hero.lv >= HeroDefine::MAX_LEVEL;
    // Cast before dividing, as integer division would drop the fraction: 30 of 120 has to give 25
    // percent. At the top level the share is ignored and the bar is full.
    const float share = static_cast<float>(hero.exp) / static_cast<float>(hero.getExpForNextLv());
    card.child<Label>("recruited.lv").setString(fmt::format("lv.{}", hero.lv));
    card.child<Progress>("recruited.expprog").setPercent(isMax ? 100 : 100 * share);
    card.child<DisplayObject>("recruited.max").setVisible(isMax);
}

}  // namespace moonharbor::legacy
