/*
 * Checks the recommendation screens: a first and a second list of heroes with skills, and a strip
 * that pages sideways. The tests fill a screen through setRec() or setHeroList(), then tap or
 * press its items, which count from 1. Tapping a hero asks for the fragment screen, and
 * provideFragmentScreen() registers one that notes the hero's name in opened. Without that call
 * the request finds no screen.
 */
#include "core/utils/Widgets.h"
#include "legacy/ui/CommonGrid.h"
#include "legacy/ui/HeroRec2UI.h"
#include "legacy/ui/HeroRecUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using Names = std::vector<std::string>;

class HeroRecUITest : public LegacyTest {
protected:
    HeroRecUITest() { showEmptyScene(); }

    /// Stands in for the hero module, with a screen that covers nothing.
    void provideFragmentScreen() {
        game.screens.addFactory<std::string>(std::string(HeroRecPopUp::kFragmentScreen),
                                             [this](const std::string& hero) {
                                                 opened.push_back(hero);
                                                 return Common::createControl("HeroFrag", 0, 0);
                                             });
    }

    Names opened;
};

TEST_F(HeroRecUITest, AComboSkillTakesTheFourthSlotAndSkillsOpenTipsInsteadOfTheHero) {
    provideFragmentScreen();
    auto& ui = open<HeroRecUI>();
    ui.setRec(
        "这一关的敌人多是<font "
        "color='200,60,80'>守卫</font>，带上术士会轻松许多。先用铁锚顶住，再让星澜打出连招。",
        {{1, "Stella", {50031, 50032, 50033, 50034}, "克制守卫，满月预言可以一次击破前排。"},
         {1, "Bram", {50021, 50022, 50023}, "可靠的前排，为同伴争取时间。"},
         {1, "Fang", {50064, 50061}, "出手快，适合收尾。"}});
    saveScreen("HeroRec");
    // Only the text before the font tag is searched for, as the markup splits the sentence.
    EXPECT_TRUE(isShowing("这一关的敌人"));

    const auto& list = ui.child<List>("heroList");
    // Bram in row 2 has three plain skills. Fang in row 3 has only two, yet his combo skill fills
    // the fourth place although it comes first in his data.
    for (const auto* part : {"tuijian2", "bg", "skillBg4"}) {
        EXPECT_FALSE(list.getItem<DisplayObject>(2, part).isVisible());
        EXPECT_TRUE(list.getItem<DisplayObject>(3, part).isVisible());
    }
    // The tip shows while the finger is down. The press must not open Fang, so opened holds just
    // Bram at the end.
    press(centerOf(list.getItem(3, "skillBg4")));
    EXPECT_TRUE(isShowing("啸月"));
    saveScreen("HeroRecTip");
    release();
    tap(list.getItem(2, "heroBg"));
    EXPECT_EQ(opened, Names{"Bram"});
}

TEST_F(HeroRecUITest, TheSecondListSurvivesUnknownHeroesAndKindsButNotSkills) {
    auto& ui = open<HeroRecUI>();
    ui.useSecondList();
    ui.setHeroList({{3, "Reed", {50011, 50012, 50013}, "攻守兼备，适合任何阵容。"},
                    {3, "Hazel", {50041, 50042}, "持续治疗全队。"},
                    {3, "Flint", {50051, 50052}, "远程输出，专打术士。"},
                    {2, "Fang", {50061, 50064}}});
    saveScreen("HeroRecSecondList");
    // This call adds to the four rows instead of replacing them. The unknown hero gets no row and
    // the unknown kind gets one with an empty title, which makes five.
    ui.setHeroList({{9, "Reed"}, {2, "Nobody"}});

    const auto& list = ui.child<List>("heroList2");
    EXPECT_EQ(list.getItemCount(), 5);
    EXPECT_EQ(list.getItem<Label>(1, "titleLabel").getHorizontalAlignment(), HorizontalAlignment::Left);
    EXPECT_EQ(list.getItem<Label>(5, "titleLabel").getString(), "");
    EXPECT_THAT(
        [&] {
            // Wrapped in a lambda because the matcher has to make the call itself to catch the
            // exception.
            ui.setHeroList({{1, "Reed", {77}}});
        },
        testing::ThrowsMessage<std::exception>(testing::HasSubstr("lost skillconf===>gid==>77")));
}

TEST_F(HeroRecUITest, TheStripPagesAndItsReusedItemsLeadToTheirNewHeroes) {
    provideFragmentScreen();
    auto& ui = dynamic_cast<HeroRec2UI&>(*game.screens.addUI("src/ui/HeroRec2UI"));
    settle();
    const auto& list = ui.child<List>("group.heroList");
    ui.setRec("防守", "", {"Reed", "Bram", "Stella", "Hazel", "Flint", "Fang", "Pip", "Coral"});
    // Unlike setHeroList() above, a second setRec() replaces the heroes: eight become five, shown
    // in items that served the earlier ones. Their taps must lead to Skipper and Fang, not to Reed
    // and Flint.
    ui.setRec("稳扎稳打", "对手出手很快：让守卫站在最前面，带上一名医者，撑过头三个回合就能反击。",
              {"Skipper", "Coral", "Miso", "Pip", "Fang"});
    saveScreen("HeroRec2");
    EXPECT_EQ(list.getItemCount(), 5);

    tap(list.getItem(1, "heroBg"));
    tap("right");
    settle();
    tap(list.getItem(5, "heroBg"));
    EXPECT_EQ(opened, (Names{"Skipper", "Fang"}));
}

TEST_F(HeroRecUITest, OnlyATouchWhollyOutsideClosesAndAnAbsentScreenOpensNothing) {
    auto& ui = open<HeroRec2UI>();
    ui.setRec("", "", {"Reed"});
    tap("heroBg");
    EXPECT_FALSE(UIManager::getInstance().topChild());
    // The factory takes no such argument, so the result is null and nothing opens.
    EXPECT_FALSE(game.screens.addUI("src/ui/HeroRecUI", "an argument that it does not take"));

    // The touch begins on a hero and ends outside. Closing needs both ends outside, as in the tap
    // that follows.
    drag(find("heroBg"), {0, -600});
    settle();
    ASSERT_TRUE(shown("HeroRec2"));
    tap(Vec2{30, 300});
    settle();
    EXPECT_FALSE(shown("HeroRec2"));
}

}  // namespace
}  // namespace moonharbor::test
