/*
 * Plays the defeat and victory pages that lie over a finished battle, and checks what they show,
 * when they show it and where their buttons lead. Each page is put into a fresh "fight" scene, fed
 * through its setters, and then moved on by stepping time or tapping. Effects are recognised by
 * the names of running armatures, counters by their text. Several checks depend on exact elapsed
 * time, so added steps would shift them.
 */
#include "core/ui/Button.h"
#include "core/ui/Progress.h"
#include "core/utils/Widgets.h"
#include "engine/skeleton/ArmatureNode.h"
#include "legacy/ui/HeroGridS.h"
#include "legacy/ui/SettlementLoseUI.h"
#include "legacy/ui/SettlementWinUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class Settlement : public LegacyTest {
protected:
    // Builds a new "fight" scene on each call, with a control named "arena" beside the page. A
    // test can therefore call it repeatedly and read only the latest page.
    template <class Page>
    Page& endBattle() {
        auto& battle = showEmptyScene("fight");
        battle.addChild(Common::createControl("arena", 100, 100));
        return battle.addChild(make<Page>());
    }

    /// The names of the armatures that show and have been started on the object.
    static std::vector<std::string> effectsOn(std::string_view path) {
        std::vector<std::string> names;
        for (const auto& node : find<DisplayObject>(path).node().getChildren()) {
            const auto* armature = dynamic_cast<engine::ArmatureNode*>(node.get());
            // Being present is not enough: an armature without a movement has not been started and
            // is left out, so a star that is still waiting gives an empty list.
            if (armature && armature->isVisible() && armature->getMovement())
                names.push_back(armature->getData().name);
        }
        return names;
    }

    // The map sorts by button name, so expected pairs must be in alphabetical order, not in the
    // order on the screen. "sure" closes the page and is no way, hence the exclusion.
    static std::map<std::string, float> wayPlaces(const Control& page) {
        std::map<std::string, float> places;
        for (const auto* button : page.getChildrenByType<Button>()) {
            if (button->isVisible() && button->name != "sure") places[button->name] = button->getPositionX();
        }
        return places;
    }
};

// At level 14 the three ways stand 122 apart: -167, -45 and 77 from 540.
TEST_F(Settlement, DefeatOffersTheWaysOfTheTeamsLevel) {
    game.player.lv = 14;
    EXPECT_THAT(
        wayPlaces(endBattle<SettlementLoseUI>()),
        ElementsAre(Pair("getHero", 540 - 45), Pair("herolv", 540 + 77), Pair("shouchong", 540 - 167)));
    // Values at the edges: level 15 adds a fourth way to the three of level 14, 100 still has
    // five, and 101 has none.
    for (const auto& [lv, ways] : {std::pair{15, 4u}, {100, 5u}, {101, 0u}}) {
        game.player.lv = lv;
        EXPECT_EQ(wayPlaces(endBattle<SettlementLoseUI>()).size(), ways) << lv;
    }

    game.player.lv = 30;
    auto& page = endBattle<SettlementLoseUI>();
    EXPECT_EQ(find("backgroud").node().convertToWorldSpace({}), Vec2{});
    saveScreen("SettlementLose");

    int closedCalls = 0;
    // Adds one only if the page has already gone when the callback runs, so a call made too early
    // would leave the count at 0.
    page.setCloseFun([&] { closedCalls += !shown("SettlementLose"); });
    tap("sure");
    EXPECT_EQ(closedCalls, 1);
}

TEST_F(Settlement, AWayRunsInTheMainSceneWithThatBattlesHero) {
    std::vector<ItemCmd::Args> calls;
    game.commands.set("oHeroInfo", [&](const ItemCmd::Args& args) {
        EXPECT_TRUE(stage().isScene("main"));
        calls.push_back(args);
    });
    // The command gets the second hero of the formation: {"Reed", "Bram"} gives "Bram". With one
    // hero there is no second, and the argument is an empty string rather than missing.
    for (const auto& formation : {Formation{"Reed", "Bram"}, {"Reed", "Hazel"}, {"Reed"}}) {
        endBattle<SettlementLoseUI>().setHeroes(formation);
        tap("herostar");
        // The tap only starts the change to the main scene; the command runs after it, so the next
        // battle must not be built before this has settled.
        settle();
    }
    EXPECT_THAT(calls, ElementsAre(ItemCmd::Args{"Bram"}, ItemCmd::Args{"Hazel"}, ItemCmd::Args{""}));
}

TEST_F(Settlement, AFeatureOpensAtOnceOnlyInTheMainScene) {
    game.screens.addFactory<ItemCmd::Args>("src/modules/skill/ui/SkillHeroUI",
                                           [](const auto&) { return Common::createControl("Skill", 9, 9); });
    endBattle<SettlementLoseUI>().onOpenSkillUI();
    // From the fight scene the request has to wait for the main scene, so nothing shows yet. In
    // the second half the page already sits in "main" and the skill screen is there without
    // settling.
    EXPECT_FALSE(shown("Skill"));
    settle();
    EXPECT_TRUE(stage().isScene("main") && shown("Skill"));

    showEmptyScene("main").addChild(make<SettlementLoseUI>()).onOpenSkillUI();
    EXPECT_TRUE(shown("Host.Skill"));
    EXPECT_FALSE(shown("SettlementLose"));
}

TEST_F(Settlement, VictoryCountsUpUntilItIsTouched) {
    auto& page = endBattle<SettlementWinUI>();
    EXPECT_EQ(SettlementWinUI::Instance(), &page);
    // The page hides the battle's "arena" beneath it, and its own exits stay hidden at first too.
    EXPECT_FALSE(shown("arena") || shown("back") || shown("nextBtn"));
    page.setTitle("3-4 雾中的码头");
    // The last two amounts are added up for the money counter: 1200 + 300 gives the +1500 read
    // after the tap.
    page.setMaster(30, 45, 600, 1200, 300);
    page.setReward(
        {{"1001", 2}, {"1002", 1}, {"1005", 3}, {"1007", 1}, {"2003", 2}, {"2004", 1}, {"money", 9}});
    page.setHeroes({"Stella", "Reed", "Bram", "Flint"}, 240);
    page.initChapter();
    // After 0.17 seconds all three counters stand at 6 although their totals are 600, 1500 and
    // 240, so the pace does not depend on the total.
    step(0.17);
    EXPECT_EQ(textOf("master.txtexp") + textOf("txtmoney") + textOf("hero4.txtexp"), "+6+6EXP+6");

    // A touch away from the buttons ends the counting, and the texts jump to their totals.
    tap(Vec2{80, 900});
    settle();
    EXPECT_EQ(textOf("master.txtexp") + textOf("txtmoney") + textOf("hero4.txtexp"), "+600+1500EXP+240");
    EXPECT_EQ(CommonGrid::bind(find("grid5")).getId(), 2003);
    saveScreen("SettlementWin");

    page.setStarNum(3);
    page.addNextBtn();
    page.onHeroLvUp("Reed");
    page.onHeroLvUp("Nobody");
    // The level-up effect comes late: nothing at 0.9 seconds, running by 1.4. The name outside the
    // team adds no second effect.
    step(0.9);
    EXPECT_THAT(effectsOn("heroes"), IsEmpty());
    step(0.5);
    EXPECT_THAT(effectsOn("heroes"), ElementsAre("lvUpTxt"));
    EXPECT_EQ(textOf("hero2.txtexp"), "EXP+240");
    saveScreen("SettlementWinStars");

    // The share keeps the page alive after "back", so the setters below reach a page that is
    // already closed. They must not bring it back, and Instance() is null although the object
    // still exists.
    const auto held = share(page);
    tap("back");
    held->setMaster(30, 45, 10, 10);
    held->setHeroes({"Reed"}, 10);
    held->onHeroLvUp("Reed");
    settle();
    EXPECT_FALSE(shown("SettlementWin"));
    EXPECT_EQ(SettlementWinUI::Instance(), nullptr);
}

TEST_F(Settlement, VictoryLeavesOutWhatWasNotWon) {
    auto& page = endBattle<SettlementWinUI>();
    page.setMaster(30, 45, 0);
    // "1x" is not a numeric id and is dropped without leaving a hole: "1002" moves up into grid2
    // and grid3 stays hidden.
    page.setReward({{"1001", 2}, {"1x", 1}, {"1002", 1}});
    // Empty names take no row but still count as places. Reed, second in the formation, fills
    // hero1 and keeps the grid and badge of place 2. An unknown hero gets no grid and no
    // experience text.
    page.setHeroes({"", "Reed", "", "Nobody"}, 50);
    tap(Vec2{80, 900});

    EXPECT_FALSE(shown("expicon2") || shown("jbbicon") || shown("grid3") || shown("hero3"));
    EXPECT_EQ(textOf("master.txtexp") + textOf("txtmoney"), "0");
    EXPECT_TRUE(shown("grid2") && shown("hero1.HeroGridS2.no2"));
    const auto& reed = *game.hero.getHero("Reed");
    EXPECT_FLOAT_EQ(find<Progress>("hero1.exp").getPercent(), 100.f * reed.exp / reed.getExpForNextLv());
    EXPECT_TRUE(CommonGrid::bind(find("heroBody")).icon().isVisible());
    EXPECT_FALSE(shown("hero2.HeroGridS4"));
    EXPECT_EQ(textOf("hero2.txtexp"), "");

    // An empty formation must also clear what the previous call filled in, including the body
    // icon.
    page.setHeroes({});
    EXPECT_FALSE(shown("hero1") || CommonGrid::bind(find("heroBody")).icon().isVisible());
}

TEST_F(Settlement, StarsLightInTurnAndTheThirdBringsTheGlow) {
    endBattle<SettlementWinUI>().setStarNum(3);
    EXPECT_FALSE(shown("winbg"));
    // Each step of 0.2 seconds starts one more star, so every check pairs the star that has just
    // begun with one that has not.
    step(0.2);
    EXPECT_THAT(effectsOn("xing1"), ElementsAre("Star"));
    EXPECT_THAT(effectsOn("xing2"), IsEmpty());
    step(0.2);
    EXPECT_THAT(effectsOn("xing2"), ElementsAre("Star"));
    EXPECT_THAT(effectsOn("xing3"), IsEmpty());
    step(0.2);
    // The glow sits on the middle star and comes before "Star" among its children. It starts with
    // the third star, so two stars do not bring it even after a full second.
    EXPECT_THAT(effectsOn("xing2"), ElementsAre("LvUp", "Star"));
    EXPECT_THAT(effectsOn("xing3"), ElementsAre("Star"));

    endBattle<SettlementWinUI>().setStarNum(2);
    step(1);
    EXPECT_THAT(effectsOn("xing2"), ElementsAre("Star"));
    EXPECT_THAT(effectsOn("xing3"), IsEmpty());
}

}  // namespace
}  // namespace moonharbor::test
