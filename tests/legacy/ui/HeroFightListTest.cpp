/*
 * Plays a line-up screen with simulated taps, drags and frame steps, then compares the line-up,
 * the visible parts and the hooks that were called. show() opens a fresh ChapterFightUI over an
 * empty scene and hands it the fixture's shared line-up vector. The screen edits that same vector,
 * so tests read the outcome of a gesture straight from lineUp. Hooks write to the fixture's log,
 * where their order can be checked. Timing matters: settle() runs pending work to its end, while a
 * single stepFrame() can leave a load under way.
 */
#include "engine/scene/SpriteNode.h"
#include "engine/skeleton/ArmatureCache.h"
#include "legacy/display/HeroFigure.h"
#include "legacy/ui/HeroFightListUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::legacy {
namespace {

using namespace testing;
using LineUp = HeroFightListUI::LineUp;
using Log = std::vector<std::string>;

// Replaces the hooks with log entries. The log is held by reference and belongs to the fixture, so
// entries stay readable after the screen has closed.
struct ChapterFightUI : HeroFightListUI {
    explicit ChapterFightUI(Log* log) : log(*log) {}

    void doClose() override { log.push_back("close"); }
    void sendFightMsg() override { log.push_back("send"); }
    // Records the size of fightHeroes at the moment of the call, which shows that the fighters
    // were already chosen by then.
    void setMonsters() override { log.push_back("monsters for " + std::to_string(fightHeroes.size())); }
    void doFightFinal() override { log.push_back("final"); }
    void onFightEnd() override { log.push_back("end"); }

    // The hero must have a live item in the grid, because the locked pointer is dereferenced at
    // once.
    Control& item(const std::string& hero) { return *heroGridList.at(hero).lock(); }

    Log& log;
};

HeroRecord enemy(std::string name, int career = 2, int lv = 27) {
    return {.name = std::move(name), .career = career, .lv = lv};
}

bool isLoaded(const std::string& hero) {
    return engine::ArmatureCache::getInstance().isLoaded(HeroFigure::fileOf(hero));
}

class HeroFightListTest : public test::LegacyTest {
protected:
    // The heroes are assigned into the existing vector, not to a new pointer, so the fixture and
    // the screen go on sharing one line-up.
    void show(LineUp heroes = {}, std::vector<int> barred = {}, std::string_view goName = "fight") {
        showEmptyScene();
        ui = &open<ChapterFightUI>(&log);
        ui->init(goName);
        *lineUp = std::move(heroes);
        ui->resetHeroFightList(lineUp, std::move(barred));
        settle();
    }

    DisplayObject& part(const std::string& path) { return ui->child<DisplayObject>(path); }
    Vec2 slot(int n) { return centerOf(part("fighter.hero" + std::to_string(n))); }
    // drag() takes a start and a displacement, hence the difference between the two centres.
    void dragSlot(int from, int to) { drag(slot(from), slot(to) - slot(from)); }
    bool isGray(const std::string& path) { return part(path).node().getEffect() == Shader::SHADER_TYPE_GRAY; }

    // Gives an empty string for a key without a figure, so results compare directly with the empty
    // names in a line-up.
    std::string figure(int key) {
        const auto* node = ui->figures().figure(key);
        return node ? node->getData().name : "";
    }

    void tapFight() {
        // A click that follows another within the same second is ignored, so time has to pass
        // first.
        stepFrame(1);
        tap("fight");
    }

    Log log;
    std::shared_ptr<LineUp> lineUp = std::make_shared<LineUp>();
    ChapterFightUI* ui = nullptr;
};

TEST_F(HeroFightListTest, TapsFillTheSlotsAndKeepTheLastOfFewHeroesForTheAssist) {
    const LineUp all{"Reed", "Bram", "Flint", "Hazel", "Fang"};
    // Maps the number of owned heroes to the expected slots. Bram is tapped second each time: with
    // two heroes owned he is the last and goes to slot 4, with three he takes slot 2 and Flint
    // goes to slot 4.
    const std::map<int, LineUp> expected{{2, {"Reed", "", "", "Bram"}},
                                         {3, {"Reed", "Bram", "", "Flint"}},
                                         {5, {"Reed", "Bram", "Flint", "Hazel"}}};
    for (const auto& [count, placed] : expected) {
        // The roster's size decides where the last tap lands, so heroes from the previous round
        // must not remain.
        game.hero.removeAllHeroes();
        for (int i = 0; i < count; ++i)
            game.hero.setHero({.name = all[i]});
        show();
        for (int i = 0; i < count; ++i)
            tap(ui->item(all[i]));
        EXPECT_EQ(*lineUp, placed);
    }
    // Fang was the fifth tap on a line-up of four, so he stays unmarked.
    EXPECT_FALSE(ui->item("Fang").child<DisplayObject>("checked").isVisible());

    guideLog.masksRemoved.clear();
    tap(ui->item("Bram"));
    // Taking a hero out leaves a gap; the later heroes keep their slots.
    EXPECT_THAT(*lineUp, ElementsAre("Reed", "", "Flint", "Hazel"));
    EXPECT_FALSE(ui->item("Bram").child<DisplayObject>("zhedang").isVisible());
    EXPECT_TRUE(part("fighter.hero2.loadhere").isVisible());
    EXPECT_THAT(guideLog.masksRemoved,
                AllOf(SizeIs(4), Contains(GuideStep{GuideDefine::GUIDE_HERO_ACTIVE, 11})));
    // The sum leaves out Hazel, who stands in the assist slot.
    EXPECT_EQ(ui->powerNumber().getString(),
              std::to_string(game.hero.getHero("Reed")->getFight() + game.hero.getHero("Flint")->getFight()));
}

TEST_F(HeroFightListTest, DragsSwapMoveOrRemoveButNeverIntoAClosedOrBarredSlot) {
    game.player.lv = 19;
    show({"Stella", "Reed"}, {4});
    EXPECT_TRUE(isShowing("战队达到\n20级开放"));
    EXPECT_TRUE(isGray("fighter.hero4.itembg"));
    saveScreen("HeroFightListClosed");
    // The first two drags must change nothing. Had either worked, Stella would have left slot 1
    // and the swap that follows could not give Reed, Stella.
    dragSlot(1, 3);
    dragSlot(1, 4);
    dragSlot(1, 2);
    EXPECT_THAT(*lineUp, ElementsAre("Reed", "Stella"));

    game.player.lv = 20;
    // The new level only shows after a reset. The barred list is left out this time, which opens
    // slot 4 as well.
    ui->resetHeroFightList(lineUp);
    EXPECT_FALSE(isGray("fighter.hero4.itembg") || isShowing("级开放"));
    dragSlot(2, 3);
    // Neither of these drags ends on another slot, so Reed returns to his own place, at x 0.
    drag(slot(1), {30, 0});
    drag(slot(1), {150, 500});
    EXPECT_EQ(part("fighter.hero1.itembg").getPositionX(), 0);
    EXPECT_THAT(*lineUp, ElementsAre("Reed", "", "Stella"));
    // A movement of 3 is small enough to count as a tap, which removes the hero.
    drag(slot(1), {3, 0});
    settle();
    EXPECT_THAT(*lineUp, ElementsAre("", "", "Stella"));
    EXPECT_THAT((LineUp{figure(1), figure(2), figure(3)}), ElementsAre("", "", "Stella"));
}

TEST_F(HeroFightListTest, RefusesAnUnfitLineUpAndAsksAboutAShortOne) {
    const std::pair<LineUp, std::string> refusals[] = {
        {{}, "请先上阵英雄，然后开始战斗"},
        {{"", "", "", "Reed"}, "请先上阵非援助英雄，然后开始战斗"},
        {{"Reed", "Bram", "Flint"}, "请上阵援助英雄，然后开始战斗"}};
    for (const auto& [heroes, reason] : refusals) {
        show(heroes);
        tapFight();
        EXPECT_TRUE(isShowing(reason)) << reason;
    }

    show({"Reed", "", "", "Bram"}, {3});
    // The first enemy has no name and is dropped, so only Gloom reaches BHeroes below.
    ui->setEnemyFightList({{{}, enemy("Gloom")}});
    // Starting on a whole second keeps the two quick clicks below within one second, whatever the
    // time of the run.
    setWallTime(std::floor(wallTime()));
    tapFight();
    EXPECT_TRUE(isShowing("你的出战阵容不足3人，是否继续？"));
    tap("no");
    tap("fight");
    EXPECT_FALSE(shown("yes")) << "a second click within the second";
    tapFight();
    tap("yes");
    stepFrame();

    auto& fight = dynamic_cast<FightScene&>(scene());
    EXPECT_THAT(fight.control.AHeroes,
                ElementsAre(Field(&HeroRecord::name, "Reed"), Field(&HeroRecord::name, "Bram")));
    EXPECT_THAT(fight.control.BHeroes, ElementsAre(Field(&HeroRecord::name, "Gloom")));
    // A further call returns the fight that is already open.
    EXPECT_EQ(&ui->toFightScene(), &fight);
    EXPECT_EQ(HeroFightListUI::Instance(), nullptr);
    fight.dispatchEvent(Event::FightEnd);
    EXPECT_THAT(log, ElementsAre("send", "monsters for 2", "final", "end"));
}

TEST_F(HeroFightListTest, AGuidedFightStartsWithOneFighterAlsoFromSave) {
    show({"Reed"}, {}, "save");
    // In a guided fight a lone hero passes without the demand for an assist or the question about
    // a short line-up.
    ui->isGuide = true;
    EXPECT_FALSE(shown("fight"));
    tap("save");
    EXPECT_EQ(scene().name, "fight");
}

TEST_F(HeroFightListTest, FiguresFollowBothSidesAndShareTheirData) {
    for (const char* name : {"Pip", "Coral", "Skipper", "Miso"})
        game.hero.setHero({.name = name, .lv = 12});
    LineUp heroes;
    HeroFightListUI::setDefaultHeroList(heroes);
    show(heroes);
    ui->setEnemyFightList({enemy("Fang"), enemy("Gloom", 2, 32), enemy("Hazel", 4), enemy("Reed")});
    step(3);
    saveScreen("HeroFightList");
    EXPECT_TRUE(ui->figures().figure(1)->isPlaying());
    EXPECT_FALSE(isGray("enemy.hero1.itembg"));
    // Compares the frames drawn on the body bone. Keys from 1 are the own side, keys from 11 the
    // enemies, so 14 is the enemy in slot 4.
    const auto body = [&](int key) {
        const auto& parts = ui->figures().figure(key)->getBone("body").getChildren();
        return dynamic_cast<engine::SpriteNode&>(*parts.at(1)).getSpriteFrame();
    };
    EXPECT_FALSE(body(14) == body(2)) << "the opposing Reed wears the sash";

    tap(slot(2));
    // The enemy Reed still uses the data after the own one has gone. It is released once the enemy
    // list changes too.
    EXPECT_TRUE(isLoaded("Reed"));
    ui->setEnemyFightList({enemy("Nobody")});
    settle();
    EXPECT_EQ(figure(11) + figure(14), "");
    EXPECT_TRUE(isGray("enemy.hero4.no4"));
    EXPECT_FALSE(isLoaded("Reed") || shown("xhr2"));

    const float x = centerOf(ui->item("Stella")).x;
    tap("right");
    settle();
    EXPECT_EQ(centerOf(ui->item("Stella")).x, x - 330);
}

TEST_F(HeroFightListTest, LeadsToTheRecommendationsAndFromAFightBackToTheLobby) {
    show({"Reed"});
    part("rec").setVisible(true);
    tap("rec");
    settle();
    EXPECT_TRUE(ui->getChild("HeroRec2"));

    ui->toFightScene();
    ASSERT_EQ(scene().name, "fight");
    HeroFightListUI::returnToMainScene();
    settle();
    EXPECT_EQ(scene().name, "main");
}

TEST_F(HeroFightListTest, ALoadMayFinishAfterItsSlotOrItsScreenIsGone) {
    show();
    ui->clickHero("Reed");
    // One frame starts the load without finishing it, so the next click removes Reed while his
    // data is still on its way.
    stepFrame();
    EXPECT_TRUE(shown("xhr"));
    ui->clickHero("Reed");
    stepFrame();
    EXPECT_FALSE(shown("xhr"));
    EXPECT_EQ(figure(1), "");

    ui->clickHero("Bram");
    settle();
    // Press and release are separate so that Stella's load can begin in between and end after the
    // screen has closed.
    press(centerOf(part("back")));
    ui->clickHero("Stella");
    stepFrame();
    release();
    settle();
    EXPECT_THAT(log, ElementsAre("close"));
    EXPECT_FALSE(isLoaded("Reed") || isLoaded("Bram") || isLoaded("Stella"));
}

}  // namespace
}  // namespace moonharbor::legacy
