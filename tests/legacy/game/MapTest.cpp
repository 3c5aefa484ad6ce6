/*
 * Tests route finding, walking, map selection and the camera on small hand-written grids and on
 * the configured harbour. The fixture builds a scene with a map layer and a unit layer, and
 * showGrid swaps in a one-off grid under the harbour's id. Roles get their targets in space
 * coordinates, while the tests think in cells counted from 1, so convertToSpace links the two.
 * Finished walks are counted in arrivals, which several tests use as their clock.
 */
#include "legacy/game/HeroRole.h"
#include "legacy/hero/HeroDefine.h"
#include "legacy/managers/CameraManager.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::legacy {

// Must stand outside the unnamed namespace: the test framework finds it by argument-dependent
// lookup in the namespace of Cell.
void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

const Tiles kOpen{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
constexpr double kCell = 35.5154605;

class MapTest : public test::LegacyTest {
protected:
    MapTest() { show(MapConfig()); }

    // The scene and both managers have to be set up before selectMap, since their layers are what
    // the selected map and its units appear in.
    Map& show(MapTable table) {
        Control& root = showEmptyScene();
        game.maps.init(std::move(table));
        game.units.init();
        root.addChild(game.maps.mapLayer());
        root.addChild(game.units.storyLayer());
        return game.maps.selectMap(kHarbourMapId);
    }

    Map& showGrid(Tiles tiles) { return show({{kHarbourMapId, {"grid", std::move(tiles)}}}); }

    // The local pointer ends with this call, so the returned reference is good only while the unit
    // manager keeps the role. Do not use it after another map has been selected.
    HeroRole& addHero(const std::string& name, Cell cell) {
        const auto role = make<HeroRole>(name);
        role->setPosition(Map::convertToSpace(cell));
        role->addEventListener(Event::MoveEnded, [this] { ++arrivals; });
        game.units.addUnit(role);
        return *role;
    }

    int arrivals = 0;
};

TEST_F(MapTest, RoutesOverTheGridAndFallsBackWhenThereIsNoPath) {
    // A cell is column first, then row, so in the one-row grid {0, 0, 2, 0} the 2 lies at (3, 1).
    // An empty route means that no walk is possible, whereas a target outside the grid is pulled
    // to the edge: from (1, 1) towards (4, 1) on three columns the path ends at (3, 1).
    const struct {
        const char* what;
        Tiles tiles;
        Cell from, to;
        std::optional<Path> route;
    } cases[] = {
        {"diagonal", kOpen, {1, 1}, {3, 3}, Path{{1, 1}, {2, 2}, {3, 3}}},
        {"straight", kOpen, {1, 1}, {3, 1}, Path{{1, 1}, {2, 1}, {3, 1}}},
        {"there already", kOpen, {2, 2}, {2, 2}, Path{{2, 2}}},
        {"cut corner", {{1, 0}, {0, 1}}, {1, 1}, {2, 2}, Path{{1, 1}, {2, 2}}},
        {"a tie goes upward",
         {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}},
         {1, 2},
         {3, 2},
         Path{{1, 2}, {2, 3}, {3, 2}}},
        {"beyond the right edge", kOpen, {1, 1}, {4, 1}, Path{{1, 1}, {2, 1}, {3, 1}}},
        {"beyond the left edge", kOpen, {3, 2}, {0, 2}, Path{{3, 2}, {2, 2}, {1, 2}}},
        {"out and back", {{0, 0, 1, 0}}, {2, 1}, {3, 1}, Path{{2, 1}, {1, 1}, {2, 1}}},
        {"off a block", {{1, 0, 0}}, {1, 1}, {3, 1}, Path{{1, 1}, {2, 1}, {3, 1}}},
        {"across blocks", {{1, 1, 0}}, {1, 1}, {3, 1}, Path{{1, 1}, {3, 1}}},
        {"walled apart", {{0, 0, 2, 0}}, {1, 1}, {4, 1}, std::nullopt},
        {"nothing reached", {{0, 1}}, {1, 1}, {2, 1}, std::nullopt},
    };
    for (const auto& [what, tiles, from, to, route] : cases) {
        // Each case gets a fresh scene and map, so no case sees the grid of the one before.
        EXPECT_EQ(showGrid(tiles).route(Map::convertToSpace(from), Map::convertToSpace(to)), route) << what;
    }
    // 35.5 is just below the cell size of 35.515 and stays in column 1, while 36 falls in row 2.
    // Negative positions round down, so -1 gives column 0 and not 1.
    EXPECT_EQ(Map::convertToGridSpace({35.5f, 36}), (Cell{1, 2}));
    EXPECT_EQ(Map::convertToGridSpace({-1, 0}), (Cell{0, 1}));
}

TEST_F(MapTest, ARoleTurnsAtEachCellAndReportsOnlyTheWalkItFinishes) {
    // The fourth column is blocked in all three rows, which cuts column 5 off from the rest.
    showGrid({{0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}});
    HeroRole& role = addHero("Reed", {1, 1});
    role.speed = kCell;
    role.go(Map::convertToSpace({1, 3}));
    step(0.2);
    EXPECT_EQ(role.getDirection(), Role::DIRECTION_LEFT_UP);
    EXPECT_EQ(role.body().getMovement()->name, "跑");

    // Replaces the unfinished first walk, which therefore never reports. The count is still 0
    // after 2.35 seconds of the new walk and 1 after 2.45.
    role.go(Map::convertToSpace({3, 2}));
    step(0.5);
    role.go(Map::convertToSpace({5, 1}));  // walled off: the walk goes on
    EXPECT_EQ(role.getDirection(), Role::DIRECTION_RIGHT_UP);
    step(1.85);
    EXPECT_EQ(role.getDirection(), Role::DIRECTION_RIGHT_DOWN);
    EXPECT_EQ(arrivals, 0);
    step(0.1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(role.getPosition(), Map::convertToSpace({3, 2}));
    EXPECT_EQ(role.body().getMovement()->name, "待机");

    // A walk to the place where the role already stands still reports its end, so callers waiting
    // for MoveEnded are not left hanging.
    role.go(role.getPosition());
    stepFrame();
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(role.toDirection(role.getPosition()));
    // An unknown action type falls back to running, while an unknown facing is rejected with an
    // exception.
    role.setActionType(Role::ActionType{7});
    EXPECT_EQ(role.getActionType(), Role::ACTION_TYPE_RUN);
    EXPECT_THROW(role.setDirection(Role::Facing{5}), ContractError);
}

TEST_F(MapTest, SelectingAMapRunsItsHooksAndRemovesTheUnits) {
    // Logs each hook together with a check of its timing: on entering, the map must already have a
    // parent, and on leaving it must still be alive.
    struct Logic : Map {
        Logic(int id, std::vector<std::string>& log) : Map(id), log(log) {}
        void mapEnter() override { log.push_back(getParent() ? "enter" : "enter too early"); }
        void mapExit() override { log.push_back(alive() ? "exit" : "exit too late"); }
        std::vector<std::string>& log;
    };
    std::vector<std::string> log;
    // Registration affects only maps created afterwards; the one shown by the fixture has no Logic
    // and logs nothing.
    game.maps.regMapCtor(kHarbourMapId, [&](int id) { return make<Logic>(id, log); });

    const auto well = make<Unit>("well");
    game.units.addUnit(well);
    HeroRole& role = addHero("Reed", {20, 20});
    // Unit and role share id 7, so only the type argument can tell them apart.
    well->id = role.id = 7;
    EXPECT_EQ(game.units.getUnit(7, UI_ROLE_TYPE), &role);
    EXPECT_EQ(game.units.getUnit(7, UI_UNIT_TYPE), well.get());
    EXPECT_EQ(game.units.getUnit(8, UI_UNIT_TYPE), nullptr);

    game.maps.selectMap(kHarbourMapId);
    game.maps.selectMap(kHarbourMapId);
    game.maps.resetMap();
    // Three calls yield two entries and one exit, so not each of them replaces the map.
    EXPECT_THAT(log, ElementsAre("enter", "exit", "enter"));
    EXPECT_FALSE(well->alive());
    EXPECT_EQ(game.units.getUnitByName("Reed"), nullptr);
    EXPECT_TRUE(game.maps.currentMap().alive());
    EXPECT_EQ(game.units.storyLayer()->getContentSize(), (Size{1456, 1953}));
    EXPECT_THAT([&] { game.maps.selectMap(9); }, ThrowsMessage<ContractError>(StrEq("mapId:9is invalid !")));
}

TEST_F(MapTest, TheCameraStopsAtTheEdgesOfTheMap) {
    const auto originFor = [&](Vec2 point) {
        CameraManager::watch(point);
        EXPECT_EQ(game.units.storyLayer()->getPosition(), game.maps.mapLayer()->getPosition());
        return game.maps.mapLayer()->getPosition();
    };
    EXPECT_EQ(originFor({100, 100}), (Vec2{0, 0}));
    // The view is 1080 by 1920 with its centre at (540, 960), so the origin is (540 - 700, 960 -
    // 970).
    EXPECT_EQ(originFor({700, 970}), (Vec2{-160, -10}));
    // At the far corner the origin stops at view minus map: 1080 - 1456 = -376 and 1920 - 1953 =
    // -33.
    EXPECT_EQ(originFor({1400, 1900}), (Vec2{-376, -33}));

    // With a map narrower than the view, a point left of the centre gives 0, and from 540 on the
    // result is 1080 - 800 = 280.
    game.maps.currentMap().width = 800;
    EXPECT_EQ(originFor({539, 0}).x, 0);
    EXPECT_EQ(originFor({540, 0}).x, 280);
}

TEST_F(MapTest, HeroesWalkTheHarbourAroundItsFountain) {
    int x = 7;
    // Every row takes a column two further on, alternating between rows 10 and 13. Reed uses up a
    // column too but is added separately as the walker.
    for (const auto& row : HeroDefine::DefineConfig()) {
        x += 2;
        if (row.name != "Reed") addHero(std::string(row.name), {x, x % 4 == 1 ? 10 : 13});
    }
    HeroRole& walker = addHero("Reed", {21, 24});
    walker.go(Map::convertToSpace({21, 38}));
    // The frame limit ends the loop if the walker gets stuck; the arrival check below then fails.
    for (int frame = 1; arrivals == 0 && frame < 600; ++frame) {
        stepFrame();
        game.units.zOrderUnits();
        CameraManager::follow(walker);
        if (frame == 60) saveScreen("HarbourMap");
        // The rectangle covers columns 20 to 22 and rows 30 to 31, right on the straight line from
        // (21, 24) to (21, 38), so the walker has to go around it.
        ASSERT_FALSE((Rect{19 * kCell, 29 * kCell, 3 * kCell, 2 * kCell}.contains(walker.getPosition())));
    }
    EXPECT_EQ(arrivals, 1);
    // Column 21 spans about 710 to 746, far enough from both edges for the camera to centre the
    // walker.
    EXPECT_NEAR(centerOf(walker).x, 540, 0.1);

    Map& map = game.maps.currentMap();
    map.drawBlock();
    EXPECT_EQ(map.child("mapBlock19_24").getPosition(), (Vec2{450, 775}));
    EXPECT_EQ(map.getChild("mapBlock1_55"), nullptr) << "water blocks, but is not marked";
    saveScreen("HarbourMapBlocks");
}

}  // namespace
}  // namespace moonharbor::legacy
