/*
 * Opens the result, role and action boards of the room one after another and checks, for rooms of
 * 6, 10 and 12 seats, that the seats stay hidden behind them. A table pairs the path of a board's
 * picture with the messages that open it, and a single parameterised test walks that table. One
 * game runs through the whole table, so a board opens in the state that the entries before it have
 * left. The checks measure boxes in window coordinates, after the window has taken a new shape
 * with the board already open.
 */
#include <functional>
#include <set>

#include "modules/room/ui/PhaseScreenTest.h"

namespace moonharbor::test {
namespace {

class BoardsTest : public PhaseScreenTest, public ::testing::WithParamInterface<int> {
protected:
    struct Board {
        std::string screen;
        std::string path;  // of the board's picture
        std::function<void(BoardsTest&)> open;
    };

    const std::vector<Board> kBoards{
        {"Picker", "Vote.background", [](BoardsTest& test) { test.phase(Phase::ACTION, 18); }},
        {"GrabRole", "GrabRole.grabBg",
         [](BoardsTest& test) {
             test.phase(Phase::SELECT_CARD, 20, 0);
             test.send(GCRoomSelectCardList{.list = {{Seer, 1, 15}, {Wolf, 3, 10}, {Witch, 1, 20}}});
         }},
        {"WitchSave", "PoliceWitchSave.background",
         [](BoardsTest& test) {
             test.phase(Phase::WITCH_USE_ANTIDOTE, 8);
             test.send(GCRoomActionWitchAntidote{.id = test.id(5), .antidote = 1});
         }},
        {"WitchNoAntidote", "PoliceWitchSave.background",
         [](BoardsTest& test) {
             test.phase(Phase::WITCH_USE_ANTIDOTE, 8);
             test.send(GCRoomActionWitchAntidote{.id = test.id(5), .antidote = 0});
         }},
        {"SeerResult", "ResultTips.background",
         [](BoardsTest& test) {
             test.send(GCRoomActionSeerRet{.ret = 0, .id = test.id(6), .card = CARD_TYPE::Wolf});
         }},
        {"NightResult", "ResultTips.background",
         [](BoardsTest& test) {
             test.phase(Phase::DAY_BEGIN, 2);
             test.phase(Phase::NIGHT_RESULT, 3);
             test.send(GCRoomNightResult{.id1 = test.id(3), .id2 = test.id(5)});
         }},
    };
};

// As a wolf, who is also shown the others' boards when the server sends them.
TEST_P(BoardsTest, EveryBoardHidesTheRoomsSeatsInEveryShapeOfWindow) {
    const std::set<std::string> saved{
        "GrabRoleNineSixteen",        "GrabRoleNarrow",        "WitchSaveNineSixteen",  "WitchSaveThreeFour",
        "WitchNoAntidoteNineSixteen", "SeerResultNineSixteen", "NightResultNineSixteen"};
    // Any count other than 6 or 10 falls through to the twelve cards, so a new value in the
    // suite's list also needs a deal here.
    const Cards& cards = GetParam() == 6 ? kSixCards : GetParam() == 10 ? kTenCards : kTwelveCards;
    const std::string room = std::to_string(GetParam());
    // Seat 2 holds a wolf in all three deals, which is what lets the picker of the ACTION phase
    // open for me.
    startGame(cards, 2);
    for (const Board& board : kBoards) {
        board.open(*this);
        ASSERT_TRUE(shown(board.path)) << board.screen << " in a room of " << room;
        for (const auto& [shape, frame] : kWindowShapes) {
            engine::Director::getInstance().setFrameSize(frame);
            expectSeatsHiddenBy(board.path, static_cast<int>(cards.size()), board.screen + room + shape);
            // The name looked up has no room size, but the saved one has: "GrabRole" and "Narrow"
            // are found as "GrabRoleNarrow" and saved as "GrabRoleTwelveNarrow".
            if (cards.size() == 12 && saved.contains(board.screen + shape))
                saveScreen(board.screen + "Twelve" + shape);
        }
        // The loop ends in the 3:4 window. Going back to 540 by 960 lets the next board open in
        // the same window as the first one did.
        engine::Director::getInstance().setFrameSize(kWindowShapes.front().second);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, BoardsTest, ::testing::Values(6, 10, 12),
                         [](const auto& info) { return "Seats" + std::to_string(info.param); });

}  // namespace

}  // namespace moonharbor::test
