/*
 * Tests the icon cell that is bound to a control and draws items, skills, heroes and portraits in
 * layers, together with the hero cells and the item tip that build on it. Setters choose a picture
 * by its id or name, and the tests read the layers back and compare textures with the cache.
 * Pressing a cell shows a tip, and one tip serves all cells of a scene, so hold() needs a
 * release() before the next press.
 */
#include "core/ui/Image.h"
#include "core/utils/Widgets.h"
#include "engine/render/TextureCache.h"
#include "legacy/config/IconConfig.h"
#include "legacy/config/ItemConfig.h"
#include "legacy/config/SkillConfig.h"
#include "legacy/hero/HeroDefine.h"
#include "legacy/ui/CommonGrid.h"
#include "legacy/ui/HeroGridL.h"
#include "legacy/ui/HeroGridS.h"
#include "legacy/ui/ItemTips.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using enum CommonGrid::Layer;
using enum CommonGrid::Portrait;

class CommonGridTest : public LegacyTest {
protected:
    // The counter gives each host a name of its own, and the cells answer a press because tips are
    // switched on.
    CommonGrid& addCell(Vec2 position = {300, 600}, float side = 92) {
        auto& host = root->addChild(Common::createControl("cell" + std::to_string(++cells_), side, side));
        host.setPosition(position);
        return CommonGrid::bind(host, CommonGrid::Tips::Yes);
    }

    /// Presses the cell and answers the tip, which stays until release().
    ItemTips& hold(const CommonGrid& cell) {
        press(centerOf(cell.host()));
        return find<ItemTips>("ItemTips");
    }

    // Compares the texture object itself with the cached one for the path. A layer that does not
    // exist counts as not showing.
    static bool shows(const engine::SpriteNode* sprite, const std::string& path) {
        return sprite && sprite->isShown() &&
               sprite->getTexture() == engine::TextureCache::getInstance().find(path);
    }

    // Collects the digits whose marks are visible: with star1 to star5 on, the prefix "star" gives
    // "12345". A mark that does not exist counts as hidden.
    static std::string shownNumbers(const Control& cell, const std::string& prefix) {
        std::string numbers;
        for (const char digit : std::string_view("123456")) {
            const auto* mark = cell.getChild(prefix + digit);
            if (mark && mark->isVisible()) numbers += digit;
        }
        return numbers;
    }

    // A pointer, not a reference, because a test that replaces the scene has to point it at the
    // new root before it adds more cells.
    Control* root = &showEmptyScene();

private:
    int cells_ = 0;
};

TEST_F(CommonGridTest, EveryRowOfTheTablesHasItsPicture) {
    int place = 0;
    const auto next = [&]() -> CommonGrid& {
        const auto [line, column] = std::div(place++, 9);
        return addCell(
            {46.f + 112.f * static_cast<float>(column), 1700.f - 116.f * static_cast<float>(line)});
    };
    const auto expectPicture = [](const CommonGrid& cell, auto key) {
        EXPECT_TRUE(cell.icon().isShown() && cell.icon().getTexture()) << key;
    };

    for (const auto& item : ItemConfig::rows()) {
        auto& cell = next();
        cell.setItemIcon(item.id, CommonGrid::kDescIcon);
        // next() has already moved the place on, so the first item gets the count 1. For the same
        // reason 1 + place % 2 below picks effect 2 for an odd count and effect 1 for an even one.
        cell.setItemNum(place);
        expectPicture(cell, item.id);
        if (item.color == 5) cell.setGridEffect(1 + place % 2);
    }
    for (const auto& group : SkillGroupConfig::rows()) {
        auto& cell = next();
        cell.setSkillGroupIcon(group.id, 84);
        expectPicture(cell, group.id);
    }
    for (const auto& body : BodyConfig::kRows) {
        auto& cell = next();
        Common::setBodyGrid(body.id, cell.host());
        // Portraits of heroes that the player does not own get a lock on top, and the picture
        // beneath still has to be there.
        if (!game.hero.getHero(body.hero)) cell.addLockIcon();
        expectPicture(cell, body.id);
    }
    for (const auto& difficulty : ChapterDefine::DIFFICULTY_NAME) {
        auto& cell = next();
        cell.setChapterIcon(difficulty.key);
        expectPicture(cell, difficulty.key);
    }
    for (const auto& strength : StrengthLabel::kRows) {
        auto& cell = next();
        cell.setStrengthIcon(strength.id);
        expectPicture(cell, strength.id);
    }
    // One cell serves all heroes and sizes, so each picture replaces the last and only the final
    // one is in the screenshot.
    auto& cell = next();
    for (const auto& hero : HeroDefine::DefineConfig()) {
        for (const auto size : {Big, Full, Medium, Small}) {
            cell.setHeroIcon(hero.name, size);
            expectPicture(cell, hero.name);
        }
    }
    step(0.5);
    saveScreen("CommonGrid");
}

TEST_F(CommonGridTest, AnItemTakesItsWidthFrameBorderAndCount) {
    auto& cell = addCell();
    cell.setItemIcon(2001, CommonGrid::kDescIcon);
    EXPECT_TRUE(shows(&cell.icon(), "res/hero/sicon/Reed.png"));
    EXPECT_FLOAT_EQ(cell.icon().getBoundingBox().width, 92);
    // The icon takes the full 92 of the cell, while the frame is scaled from 90 to the same width.
    EXPECT_FLOAT_EQ(cell.layer(Grid)->getScale().x, 92.f / 90);
    EXPECT_TRUE(cell.border()->isShown());
    cell.setItemNum(12);
    const Vec2 corner = cell.numLabel()->getPosition();
    EXPECT_TRUE(isShowing("12"));

    // An empty item hides the whole host, whereas an unknown id hides only the picture.
    cell.setItemIcon({});
    EXPECT_FALSE(cell.host().isVisible());

    // The smaller icon must not drag the count along: it keeps its corner, and a count of 0 leaves
    // the label empty.
    cell.setItemIcon(1002, 23);
    cell.setItemNum(0);
    EXPECT_TRUE(shows(cell.layer(Grid), "res/hero/sicon/qualitybg4.png"));
    EXPECT_FLOAT_EQ(cell.icon().getBoundingBox().width, 23);
    EXPECT_FALSE(cell.border()->isShown());
    EXPECT_EQ(cell.numLabel()->getString(), "");
    EXPECT_EQ(cell.numLabel()->getPosition(), corner);
}

TEST_F(CommonGridTest, HeroLayersReplaceTheirOwnKindOnly) {
    auto& cell = addCell();
    cell.setHeroIcon("Reed", Small, 1, 3);
    // The frame of quality 3 survives a call without a quality and one with 99, which has no
    // frame. Only quality 0 removes it.
    cell.setHeroIcon("Reed", Big);
    cell.setHeroIcon("Reed", Small, 1, 99);
    EXPECT_TRUE(shows(cell.layer(Grid), "res/hero/sicon/qualitybg3.png"));
    cell.setHeroIcon("Reed", Small, 1, 0);
    EXPECT_FALSE(cell.layer(Grid));

    // The background appears only once a size is given, and it depends on the hero: 4 for Fang,
    // then 1 for Miso on the same layer.
    cell.setHeroIconWithBG("Fang");
    EXPECT_FALSE(cell.layer(HeroBg));
    cell.setHeroIconWithBG("Fang", Medium);
    EXPECT_TRUE(shows(cell.layer(HeroBg), "res/hero/micon/bg4.png"));
    cell.setHeroIconWithBG("Miso", Medium);
    EXPECT_TRUE(shows(cell.layer(HeroBg), "res/hero/micon/bg1.png"));
    EXPECT_EQ(cell.layer(CommonGrid::Layer::Hero)->getPosition(), (Vec2{49, 54}));
    // Four children after all these calls show that layers are replaced and do not pile up.
    EXPECT_EQ(cell.host().node().getChildren().size(), 4u);
}

TEST_F(CommonGridTest, UnknownIdsHideThePictureOrChangeNothing) {
    auto& cell = addCell();
    const std::function<void()> hiding[] = {[&] { cell.setSkillIcon(1); },
                                            [&] { cell.setSkillGroupIcon(1); },
                                            [&] { cell.setHeroIcon("Nobody"); },
                                            [&] { cell.setBodyIcon(99); },
                                            [&] { cell.setChapterIcon("x"); },
                                            [&] { cell.setItemIconBySize(1, 40); },
                                            [&] { cell.setIcon(""); }};
    for (const auto& hide : hiding) {
        // A known picture is restored before each case, so that one hidden by the last case cannot
        // pass for this one. The strength and monster calls that follow must leave it as it is;
        // only the call from the table hides it.
        cell.setSkillIcon(601);
        cell.setStrengthIcon(1);
        cell.setMonsterIcon(1);
        EXPECT_TRUE(shows(&cell.icon(), "res/common/icon/skill/slash.png"));
        hide();
        EXPECT_FALSE(cell.icon().isVisible());
    }
}

TEST_F(CommonGridTest, BindsOnceToAnyObjectAndOutlastsItsRemoval) {
    root->addSpriteFrames("res/common/an.plist");
    auto& image = root->addChild(make<Image>(
        shareSkin({.name = "image", .width = 40, .height = 30, .states = {{.source = "an_gold"}}})));
    auto& cell = CommonGrid::bind(image, CommonGrid::Tips::Yes);
    // Binding again returns the cell already there, even without the tips argument, and adds no
    // second child.
    EXPECT_EQ(&CommonGrid::bind(image), &cell);
    EXPECT_EQ(image.node().getChildren().size(), 1u);
    cell.setItemIcon(1001);
    cell.setGridEffect(1);
    EXPECT_TRUE(hold(cell).isVisible());
    release();

    CommonGrid::setCoinIcon(image, "rmb");
    // A name that leads out of the coin folder is ignored, so the coin set before it stays. The
    // picture is drawn on the image's own node, whose size must not change.
    CommonGrid::setCoinIcon(image, "../lock");
    EXPECT_TRUE(shows(static_cast<engine::SpriteNode*>(&image.node()), "res/common/icon/coin/rmb.png"));
    EXPECT_EQ(image.getContentSize(), (Size{40, 30}));

    // The cell is still used through the old reference after its host has left the scene. The
    // effect's file has to be given up with the removal.
    image.removeFromParent();
    cell.setItemIcon(2001);
    EXPECT_FALSE(FileOwners::getInstance().isOwned("res/common/effect/gridEffect/gridEffect.json"));

    // A cell made this way is its own host: its icon is the node itself and not a child.
    const auto standalone = CommonGrid::create();
    EXPECT_EQ(&CommonGrid::bind(*standalone).icon(), &standalone->node());
}

TEST_F(CommonGridTest, HeroCellsShowCareerStarsLevelAndPlace) {
    for (int place = 0; const auto& hero : game.hero.getSortedHeroes()) {
        // The position uses the place before the increment, the cells the one after it: the first
        // hero stands at x 14 with place 1, the second at 190 with place 2.
        const float x = 14.f + 176.f * static_cast<float>(place++);
        auto& holder = root->addChild(Common::createControl(hero.name, 0, 0));
        holder.setPosition(x, 800);
        auto& large = holder.addChild(make<HeroGridL>(place));
        large.setPositionY(130);
        large.setHero(hero);
        auto& placeholder = holder.addChild(Common::createControl("head", 90, 90));
        placeholder.setPosition(40, 7);
        HeroGridS::over(placeholder, place).setHero(hero);
    }
    saveScreen("HeroGrids");

    auto& small = find<HeroGridS>("Bram.HeroGridS3");
    const auto& smallCell = CommonGrid::bind(small.child("headBG"));
    // The small cell lies 5 to the left of the placeholder at (40, 7) that it covers.
    EXPECT_EQ(small.getPosition(), (Vec2{35, 7}));
    EXPECT_EQ(shownNumbers(small, "no"), "3");
    // The sixth place gets no mark, unlike the third.
    EXPECT_EQ(shownNumbers(find("Fang.HeroGridS6"), "no"), "");
    // Marks do not simply repeat the record's numbers: career 1 shows mark 4, and quality 6 shows
    // five stars.
    small.setHero({.name = "Hazel", .career = 1, .quality = 6, .lv = 44});
    EXPECT_EQ(shownNumbers(small, "careersicon"), "4");
    EXPECT_EQ(shownNumbers(small, "star"), "12345");
    EXPECT_EQ(small.child<Label>("txtshuzi").getString(), "44");
    small.setHero({.name = "Hazel"});
    EXPECT_TRUE(shows(smallCell.layer(Grid), "res/hero/sicon/qualitybg1.png"));
    // An unknown hero must clear the marks and the frame left by the last one, while a null hero
    // hides the cell altogether.
    small.setHero({.name = "Nobody", .quality = 0});
    EXPECT_EQ(shownNumbers(small, "careersicon") + shownNumbers(small, "star"), "");
    EXPECT_FALSE(smallCell.layer(Grid));
    small.setHero(nullptr);
    EXPECT_FALSE(small.isVisible());

    auto& large = find<HeroGridL>("Bram.HeroGridL");
    large.setHero({.name = "Hazel", .career = 2, .quality = 5, .strength = HeroRecord::Strength{2}});
    EXPECT_EQ(shownNumbers(large, "careersicon"), "2");
    EXPECT_TRUE(shows(CommonGrid::bind(large.child("itembg")).layer(Grid), "res/hero/ficon/qualitybg3.png"));
}

using ItemTipsTest = CommonGridTest;

TEST_F(ItemTipsTest, StaysInsideTheWindowWhileTheCellIsHeld) {
    // Hiding must do no harm while there is no tip yet.
    ItemTips::hide();
    // The tip starts at the cell's left and top edges, so y is 600 + 92 = 692. Near the border it
    // is pushed back into the window: x 900 becomes 672, and y 1892 becomes 1630.
    const std::pair<Vec2, Vec2> cases[] = {{{100, 600}, {100, 692}},
                                           {{900, 600}, {672, 692}},
                                           {{100, 1800}, {100, 1630}},
                                           {{900, 1800}, {672, 1630}}};
    for (const auto& [cellAt, tipAt] : cases) {
        auto& cell = addCell(cellAt);
        cell.setItemIcon(1001);
        auto& tip = hold(cell);
        EXPECT_EQ(tip.getPosition(), tipAt);
        // Leaving the cell hides the tip even though the finger is still down.
        moveTo({540, 100});
        EXPECT_FALSE(tip.isVisible());
        release();
    }
    EXPECT_EQ(root->getChildrenByType<ItemTips>().size(), 1u);

    // The tip goes with its scene, so the instance is empty again and the next press has to build
    // a new one.
    root = &showEmptyScene();
    EXPECT_FALSE(ItemTips::Instance());
    auto& cell = addCell();
    cell.setItemIcon(4002);
    hold(cell);
    EXPECT_TRUE(isShowing("银币增加25%，经验增加25%。"));
    release();
    EXPECT_FALSE(shown("ItemTips"));
}

TEST_F(ItemTipsTest, ASkillGroupKeepsNothingOfTheItemBeforeIt) {
    auto& cell = addCell();
    cell.setItemIcon(2003);
    cell.setItemNum(7);
    auto& tip = hold(cell);
    // This reference stays valid for the whole test because later presses reuse the tip and its
    // cell. That is also why leftovers of the item could show.
    const auto& tipCell = CommonGrid::bind(tip.child("xem"));
    EXPECT_TRUE(isShowing("星澜碎片"));
    EXPECT_EQ(tipCell.numLabel()->getString(), "7");
    saveScreen("ItemTips");
    release();

    // The first group has a counter and damage, the second neither, and the third only a counter.
    // The last two follow one with damage, so its line would still show if it were not hidden.
    const struct {
        int id;
        std::string counters;
        std::string damage;
    } cases[] = {{50014, "医者", "连招伤害:120"}, {50013, "无", ""}, {50071, "守卫", ""}};
    for (const auto& [id, counters, damage] : cases) {
        cell.setSkillGroupIcon(id);
        hold(cell);
        EXPECT_TRUE(isShowing("克制属性:" + counters));
        EXPECT_EQ(shown("ItemTips.lv") ? find<Label>("ItemTips.lv").getString() : "", damage);
        release();
    }
    // The item's count, frame and border must be gone, since a skill group sets none of them
    // itself.
    EXPECT_EQ(tipCell.numLabel()->getString(), "");
    EXPECT_FALSE(tipCell.layer(Grid));
    EXPECT_FALSE(tipCell.border()->isVisible());
}

}  // namespace
}  // namespace moonharbor::test
