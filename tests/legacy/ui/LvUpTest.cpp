/*
 * Covers the level-up screen and the announcement of newly opened features that can follow it.
 * show() puts an LvUpUI into an empty scene, and a tap closes it once its lines are in. Closing
 * sends a record to the Master, which the fixture collects in ends, and a team level that has
 * risen far enough then brings up NewFuncUI. announce() opens that second screen directly with
 * chosen ids.
 */
#include "core/utils/Widgets.h"
#include "legacy/ui/LvUpUI.h"
#include "legacy/ui/NewFuncUI.h"
#include "modules/master/Master.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::legacy {
namespace {

using namespace testing;

constexpr Vec2 kAnywhere{540, 300};

class LvUpTest : public test::LegacyTest {
protected:
    LvUpTest() {
        Master::getInstance().addEventListener(LvUpUI::LvUpUIEnd,
                                               [this](const LvUpRecord& record) { ends.push_back(record); });
        // Stands in for the arena command, so a tap on go can be counted without opening an arena.
        game.commands.set("oArena", [this](const auto&) { ++arenaVisits; });
    }

    void show(LvUpRecord record) {
        showEmptyScene().addChild(make<LvUpUI>(record.heroName, record.attrs, record.effectName));
    }

    void announce(std::vector<int> ids) { open<NewFuncUI>(std::make_shared<std::vector<int>>(ids)); }

    std::vector<LvUpRecord> ends;
    int arenaVisits = 0;
};

TEST_F(LvUpTest, LinesSlideInOneByOneAndOnlyThenATapCloses) {
    show({"Reed",
          {{"star", {}, 3, 4},
           {"maxHp", {}, 1820, 2140},
           {"atkA", {}, 264, 310},
           {"defA", {}, 120, 141},
           {"", "战力", 2860},
           {"defB", {}, 1, 2}}});
    step(0.45);
    EXPECT_TRUE(shown("line2") && !shown("line3"));
    tap(kAnywhere);
    EXPECT_THAT(ends, IsEmpty());
    EXPECT_EQ(guideLog.subComponents, 1);

    settle();
    saveScreen("LvUpHero");
    EXPECT_THAT(texts(), IsSupersetOf({"芦笙", "星级:", "生命:", "2140", "战力:", "2860"}));
    // The fifth attribute has a single value, so its line has no arrow and no target. The sixth,
    // defB, gets no line at all.
    EXPECT_FALSE(shown("line5.arrow") || shown("line5.txtdst") || isShowing("法抗"));
    EXPECT_TRUE(shown("src.HeroGridS0.star3") && !shown("src.HeroGridS0.star4") &&
                shown("dst.HeroGridS0.star4"));

    tap(kAnywhere);
    EXPECT_FALSE(shown("TopMasterLvUp") || shown("NewFunc"));
    // The record still carries all six attributes, including the one that was not shown.
    EXPECT_THAT(ends, ElementsAre(FieldsAre("Reed", SizeIs(6), std::nullopt)));
    EXPECT_EQ(guideLog.subComponents, 3);
}

TEST_F(LvUpTest, ClosesWithoutAnnouncingWhenThereIsNothingToAnnounce) {
    // Three ways to have nothing to announce: an effect without attributes, an unknown hero, and a
    // team level with only one value, which means no rise.
    for (const LvUpRecord& record : {LvUpRecord{"Bram", {}, "transfer"}, LvUpRecord{"Nobody"},
                                     LvUpRecord{{}, {{"lv", "战队等级", 9}}}}) {
        show(record);
        settle();
        EXPECT_EQ(shown("dst") != nullptr, record.heroName == "Nobody");
        tap(kAnywhere);
        EXPECT_FALSE(shown("TopMasterLvUp") || shown("NewFunc"));
    }
    EXPECT_THAT(ends, SizeIs(3));
}

TEST_F(LvUpTest, ATeamLevelAnnouncesItsFeaturesLastToFirst) {
    show({{},
          {{"lv", "战队等级", 9, 11},
           {"", "体力", 42, 82},
           {"", "体力上限", 68, 70},
           {"", "英雄上限", 9, 11}}});
    step(1);
    saveScreen("LvUpTeam");
    tap(kAnywhere);
    // Going from 9 to 11 opens two features. The later one comes first, and a tap elsewhere moves
    // on to the arena.
    EXPECT_TRUE(isShowing("恭喜！你开启了【试炼】"));
    saveScreen("NewFunc");
    tap(kAnywhere);
    EXPECT_TRUE(isShowing("恭喜！你开启了【竞技场】"));
    // Moving on keeps the guide's masks; they are removed only after go.
    EXPECT_THAT(guideLog.masksRemoved, IsEmpty());

    tap("go");
    EXPECT_FALSE(shown("NewFunc"));
    EXPECT_EQ(arenaVisits, 1);
    EXPECT_THAT(guideLog.masksRemoved, SizeIs(6));
    EXPECT_THAT(guideLog.registered, SizeIs(12));
    EXPECT_EQ(guideLog.unregistered, guideLog.registered);
}

TEST_F(LvUpTest, ABuildingOfTheMainSceneBlinksUntilGoIsTapped) {
    // Each row holds the scene, whether go is tapped, and how many blinking nodes remain. Only the
    // main scene gets one, and only go takes it away.
    for (const auto& [sceneName, go, blinks] :
         {std::tuple{"main", true, 0}, {"main", false, 1}, {"fight", false, 0}}) {
        showEmptyScene(sceneName);
        Control* building = &scene();
        // Each pass goes one level deeper, so building ends up as the arena inside MainBg2 inside
        // bg2.
        for (const char* name : {"bg2", "MainBg2", "arena"}) {
            building = &building->addChild(Common::createControl(name, 10, 10));
        }
        announce({3});
        EXPECT_THAT(building->node().getChildren(), SizeIs(scene().name == "main" ? 1 : 0));
        go ? tap("go") : tap(kAnywhere);
        EXPECT_THAT(building->node().getChildren(), SizeIs(blinks));
    }
}

TEST_F(LvUpTest, EveryFeatureWithAPictureShowsIt) {
    for (const auto& row : OpenLvConfig::kRows) {
        // Ids are shown last to first, so the first go answers the unknown 999 and the row's own
        // feature comes next.
        announce({row.id, 999});
        tap("go");
        EXPECT_EQ(shown("feature") != nullptr, !row.pic.empty()) << row.cname;
        tap(kAnywhere);
    }
}

}  // namespace
}  // namespace moonharbor::legacy
