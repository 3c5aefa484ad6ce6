/*
 * Opens hero lists over an empty scene and checks their order, their cards, their scrolling and
 * their dealings with the guide. ChoosingList exposes the inner list and turns the click hooks
 * into a list of choices, so a test taps cards and then compares one vector. Card numbers count
 * from 1 and include the blank item between owned and unrecruited heroes, which makes that item
 * number 7 in the full list.
 */
#include "core/ui/Label.h"
#include "core/ui/Progress.h"
#include "legacy/ui/HeroListUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using namespace GuideDefine;
using Mode = HeroListUI::Mode;
using Names = std::vector<std::string>;
using testing::Contains;

/// Notes what its hooks are called for.
class ChoosingList : public HeroListUI {
public:
    using HeroListUI::herolist_;
    using HeroListUI::HeroListUI;

    Names choices;

    Names names() const {
        Names names;
        // The blank item is a Card too, with an empty heroName, and the cast relies on that.
        for (const auto& item : herolist_.itemContainer()) {
            names.push_back(static_cast<Card&>(*item).heroName);
        }
        return names;
    }

    Control& card(int num) const { return *herolist_.getItemByNum(num); }

private:
    void note(const TouchRecord& record, std::string choice) {
        // The hook also runs for other phases of a touch. Noting only the end gives one entry per
        // tap.
        if (record.etype == Event::Touch_ended) choices.push_back(std::move(choice));
    }
    void onClickRecruitedHero(const TouchRecord& record, Card& card) override {
        note(record, "own " + card.heroName);
    }
    void onClickUnRecruitedHero(const TouchRecord& record, Card& card) override {
        note(record, "seek " + card.heroName);
    }
    void onClickComposeHero(const ClickRecord&, Card& card) override {
        choices.push_back("activate " + card.heroName);
    }
};

class HeroListUITest : public LegacyTest {
protected:
    HeroListUITest() { showEmptyScene(); }

    static bool isInView(const Control& card) { return centerOf(card).x > 100 && centerOf(card).x < 980; }
};

TEST_F(HeroListUITest, ListsOwnedHeroesAndThenThoseNearestToBeingRecruited) {
    // Gloom is owned but appears in none of the expected lists.
    game.hero.setHero({.name = "Gloom"});
    const struct {
        Mode mode;
        int career;
        Names expected;
    } cases[] = {
        {Mode::All,
         0,
         {"Stella", "Reed", "Bram", "Flint", "Hazel", "Fang", "", "Coral", "Pip", "Miso", "Skipper"}},
        {Mode::All, 2, {"Reed", "Fang"}},
        {Mode::Recruited, 3, {"Stella"}},
        {Mode::Unrecruited, 0, {"Coral", "Pip", "Miso", "Skipper"}},
    };
    for (const auto& [mode, career, expected] : cases) {
        auto& list = open<ChoosingList>(mode, "", career);
        EXPECT_EQ(list.names(), expected);
        tap("back");
        EXPECT_FALSE(shown("HeroList"));
    }

    // Added by hand because open() returns a list that is already filled, and here the filling
    // itself is watched.
    const auto& growing = scene().getUI().addChild(make<ChoosingList>());
    // Cards arrive one per frame. The step runs after each check, so the sizes seen are 0, 1 and
    // 2.
    for (std::size_t frames = 0; frames < 3; ++frames, stepFrame()) {
        EXPECT_EQ(growing.names().size(), frames);
    }
}

TEST_F(HeroListUITest, CardsShowProgressAndHandTapsButNotDragsToTheHooks) {
    game.hero.setHero({.name = "Stella", .quality = 5, .lv = HeroDefine::MAX_LEVEL});
    game.hero.setHero({.name = "Reed", .quality = 4, .lv = 30, .exp = 10850});
    auto& list = open<ChoosingList>();
    saveScreen("HeroList");
    // Card 1 is at the top level and has both a full bar and the mark. Card 2, Reed, has a full
    // bar from his experience alone and must not show the mark.
    for (const auto& [num, percent] : {std::pair{1, 100.}, {2, 100.}, {3, 64.1}}) {
        EXPECT_NEAR(list.card(num).child<Progress>("recruited.expprog").getPercent(), percent, 0.1);
        EXPECT_EQ(list.card(num).child<DisplayObject>("recruited.max").isVisible(), num == 1);
    }
    EXPECT_EQ(find<Label>("txtnum").getString(), "6");
    tap(list.card(2));
    // A movement of 10 is a drag, so Reed is not chosen a second time.
    drag(list.card(2), {-10, 0});

    list.herolist_.showTopItem(8);
    step(1);
    saveScreen("HeroListUnrecruited");
    EXPECT_EQ(list.card(8).child<Label>("unrecruited.prog.txtprog").getString(), "18/30");
    // Only Coral answers here. Item 7 is the blank, and a tap on the body of Pip's card does
    // nothing because he can already be activated; his button does that below.
    for (const int num : {7, 8, 9}) {
        tap(list.card(num));
    }
    tap(list.card(9).child("unrecruited.activation"));
    EXPECT_EQ(list.choices, (Names{"own Reed", "seek Coral", "activate Pip"}));
}

TEST_F(HeroListUITest, BringsTheWantedHeroIntoView) {
    // A hero passed to the constructor wins and leaves targetHero untouched. The second list has
    // no such argument, so it uses targetHero and clears it, and the third stays at the start.
    game.heroList.targetHero = "Pip";
    EXPECT_TRUE(isInView(open<ChoosingList>(Mode::All, "Pip").card(9)));
    EXPECT_EQ(game.heroList.targetHero, "Pip");
    tap("back");
    EXPECT_TRUE(isInView(open<ChoosingList>().card(9)));
    tap("back");
    EXPECT_FALSE(isInView(open<ChoosingList>().card(9)));
}

TEST_F(HeroListUITest, TakesBackAllThatItRegisteredWithTheGuide) {
    auto& list = open<ChoosingList>();
    EXPECT_THAT(guideLog.registered, Contains(GuideStep{GUIDE_GEM_QUICK, 2}).Times(5));
    EXPECT_THAT(guideLog.registered, Contains(GuideStep{GUIDE_EQUIP, 2}).Times(4));

    // A copy, since the callback is called once more after the list has closed.
    const auto activation = guideLog.registrations.back();
    EXPECT_EQ(activation.at, (GuideStep{GUIDE_HERO_ACTIVE, 2}));
    EXPECT_TRUE(activation.component.is(&list.card(9).child("unrecruited.activation")));
    activation.options.noDelayFun();
    settle();
    EXPECT_TRUE(isInView(list.card(9)));

    tap("back");
    EXPECT_EQ(guideLog.masksRemoved.size(), 5u);
    for (const auto& at : guideLog.registered) {
        EXPECT_THAT(guideLog.unregistered, Contains(at));
    }
    // The guide may still hold the callback at this point, so it has to cope with a list that is
    // gone.
    activation.options.noDelayFun();
}

}  // namespace
}  // namespace moonharbor::test
