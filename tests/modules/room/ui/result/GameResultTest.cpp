/*
 * Checks the page at the end of a game: which camp's page opens, how the heads are spread over its
 * twelve containers, and what a single head shows. A test starts a game, and endGame() sends the
 * final phase followed by the result with the player list. The placement is checked twice, by
 * exact seats and positions for a few tables and by geometry for all splits of up to twelve
 * players. Seats in these checks count from 1, while the player lists are indexed from 0.
 */
#include <fmt/core.h>

#include "modules/room/ui/PhaseScreenTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameResultTest : public PhaseScreenTest {
protected:
    // Closes the page of an earlier call first, so a test can end one game after another and look
    // at a new page each time.
    void endGame(int win, const std::vector<Player>& list) {
        if (shown("GameResult")) tap("GameResult.btnOk");
        phase(Phase::GAME_END, 5);
        send(GCRoomEndInfo{.win = win, .list = list});
    }

    /// The seat in each of the twelve containers; 0 for one that is hidden.
    static std::vector<int> seats() {
        std::vector<int> found;
        for (const Control* container : find("GameResult.heads").getChildrenByType<Control>()) {
            const Control* head = container->getChildByType<Control>();
            // A head is named after its seat, so "Head12" without its first four letters gives 12.
            // Hidden containers count as 0, which keeps the list's positions equal to the
            // containers'.
            found.push_back(container->isVisible() ? std::stoi(head->name.substr(4)) : 0);
        }
        return found;
    }

    static float x(const std::string& container) { return find("heads." + container).getPositionX(); }

    /// My card in seat 1, then the two camps' cards taken in turn, so that their seats interleave.
    static Cards interleaved(bool wolfFirst, std::size_t wolves, std::size_t good) {
        Cards cards;
        for (bool wolfTurn = wolfFirst; wolves + good > 0; wolfTurn = !wolfTurn) {
            if (wolfTurn && wolves > 0) {
                cards.push_back(Wolf);
                --wolves;
            } else if (!wolfTurn && good > 0) {
                cards.push_back(cards.size() % 3 == 0 ? Seer : Human);
                --good;
            }
        }
        return cards;
    }

    /// The head's frame and the role's plate that hangs below it.
    static Rect headBox(const Control& head) {
        const Rect frame = boxOf(head.child<DisplayObject>("frame"));
        const Rect plate = boxOf(head.child<DisplayObject>("identityView"));
        // Reaches from the plate's lower edge to the frame's top, with y pointing up: a plate at
        // 10 under a frame ending at 100 gives a height of 90.
        return {frame.x, plate.y, frame.width, frame.top() - plate.y};
    }

    // Expects the page to be open. The viewer's camp is the first one and takes the upper rows;
    // split only labels the failures.
    void expectCampsInTheirRows(const std::string& page, float fullSize, const std::string& split) {
        const Rect board = boxOf(find<DisplayObject>("GameResult.board"));
        const std::string first = page == "wolf" ? "campWolf" : "campGood";
        const std::string second = page == "wolf" ? "campGood" : "campWolf";
        std::vector<std::pair<Rect, bool>> heads;  // and whether in the first camp
        for (const Control* container : find("GameResult." + page + ".heads").getChildrenByType<Control>()) {
            if (!container->isVisible()) continue;
            const auto* head = container->getChildByType<Control>();
            // The camp is read from the role picture on the head, so the check does not depend on
            // the list that was sent.
            const bool wolf = shown(head->name + ".identityWolf");
            heads.emplace_back(headBox(*head), wolf == (page == "wolf"));
            // Heads may shrink to make room, but not below 85 percent of their usual width.
            EXPECT_GE(heads.back().first.width, fullSize * 0.85f) << split << ": " << head->name;
        }
        // A caption must be visible exactly when its camp has heads on the page.
        const std::size_t firstCamp = std::ranges::count(heads, true, &std::pair<Rect, bool>::second);
        EXPECT_EQ(shown(page + "." + first) != nullptr, firstCamp > 0) << split;
        EXPECT_EQ(shown(page + "." + second) != nullptr, heads.size() > firstCamp) << split;
        const Control& captions = find("GameResult").child(page + ".camps");
        const Rect firstCaption = boxOf(captions.child<DisplayObject>(first));
        const Rect secondCaption = boxOf(captions.child<DisplayObject>(second));

        for (std::size_t i = 0; i < heads.size(); ++i) {
            const auto& [box, inFirst] = heads[i];
            EXPECT_TRUE(holds(board, box)) << split << ": head " << i + 1 << " leaves the board";
            EXPECT_LE(box.top(), firstCaption.y) << split << ": head " << i + 1 << " above the first caption";
            // The second caption bounds the rows only if there is a second camp. First-camp heads
            // must then lie wholly above it and the others wholly below; touching edges are
            // accepted.
            if (heads.size() > firstCamp) {
                if (inFirst) {
                    EXPECT_GE(box.y, secondCaption.top())
                        << split << ": head " << i + 1 << " in the wrong rows";
                } else {
                    EXPECT_LE(box.top(), secondCaption.y)
                        << split << ": head " << i + 1 << " in the wrong rows";
                }
            }
            // Starting after i compares each pair once and never a head with itself.
            for (std::size_t j = i + 1; j < heads.size(); ++j) {
                EXPECT_FALSE(overlap(box, heads[j].first))
                    << split << ": heads " << i + 1 << " and " << j + 1;
            }
        }
    }
};

TEST_F(GameResultTest, PageAndSoundFollowTheViewersCamp) {
    struct Case {
        CARD_TYPE card;
        int win;
        std::string picture;
        std::string sound;
    };
    // A win of 0 is a victory for the wolves and 1 for the good camp; the page follows the
    // viewer's card, the picture on it whether his camp won.
    const Case cases[] = {{Wolf, 0, "wolf.win", "werewolf_victory"},
                          {Wolf, 1, "wolf.lose", "werewolf_defeat"},
                          {Seer, 0, "good.lose", "haoren_defeat"},
                          {Seer, 1, "good.win", "haoren_victory"}};
    startGame(kTwelveCards);
    for (const Case& c : cases) {
        std::vector<Player> list = players(kTwelveCards);
        // Gives the viewer in seat 1 the card of this case by trading with the second or third
        // player, which keeps the table's mix of roles. The list is built anew for each case, so
        // the swaps do not add up.
        std::swap(list[0].card, list[c.card == Wolf ? 1 : 2].card);
        for (int seat = 3; seat <= 7; ++seat) {
            // Covers five causes of death in one page: indexes 3 to 7, that is seats 4 to 8, get
            // the values 1 to 5.
            list[static_cast<std::size_t>(seat)].dead = DEAD_TYPE{seat - 2};
        }
        list[10].playing = PLAYING_TYPE::FLED;
        endGame(c.win, list);
        EXPECT_TRUE(shown("GameResult." + c.picture)) << c.picture;
        saveScreen("GameResult-" + c.sound);

        tap("GameResult.btnOk");
        EXPECT_FALSE(shown("GameResult"));
        // The victory or defeat sound waits for the page to be dismissed and then about a second
        // more, so it must still be silent here.
        EXPECT_EQ(timesPlayed(c.sound), 0);
        step(1.1);
        EXPECT_EQ(timesPlayed(c.sound), 1);
    }
}

TEST_F(GameResultTest, CampsKeepTheirRowsOrAreStackedWhenOneOutgrowsThem) {
    startGame(kTwelveCards);
    endGame(0, players({Wolf, Human, Seer, Wolf, Hunter, Human}));
    // On a wolf's page the wolves have the first four containers and the good camp the eight after
    // them; unused ones stay hidden in between.
    EXPECT_THAT(seats(), ElementsAre(1, 4, 0, 0, 2, 3, 5, 6, 0, 0, 0, 0));
    // Two heads are centred, from 195.5 and 198 apart, while a full row of four begins at 1.
    EXPECT_THAT((std::array{x("head1"), x("head2"), x("head5")}), ElementsAre(195.5f, 393.5f, 1));
    saveScreen("GameResultSixWolf");

    endGame(1, players(kSixCards));
    EXPECT_TRUE(shown("spareRow"));
    saveScreen("GameResultSixGood");

    endGame(1, players(kTenCards));
    EXPECT_FALSE(shown("spareRow"));
    // A good viewer's page turns this round: eight containers for the good camp, then four for the
    // wolves. Three wolves start at 96.5.
    EXPECT_THAT(seats(), ElementsAre(1, 3, 4, 5, 7, 8, 10, 0, 2, 6, 9, 0));
    EXPECT_THAT((std::array{x("head9"), x("head10"), x("head11")}), ElementsAre(96.5f, 294.5f, 492.5f));

    std::vector<Player> nineGood =
        players({Human, Wolf, Wolf, Wolf, Seer, Witch, Hunter, Idiot, Human, Human, Human, Human});
    endGame(1, nineGood);
    // Nine do not fit into the eight places of the good camp, so the camps follow each other
    // without a gap and the wolves begin at the tenth container.
    EXPECT_THAT(seats(), ElementsAre(1, 5, 6, 7, 8, 9, 10, 11, 12, 2, 3, 4));
    // The ninth head begins a new row at its left end instead of being centred; the three wolves
    // below are centred as before.
    EXPECT_THAT((std::array{x("head9"), x("head10")}), ElementsAre(1, 96.5f));
    EXPECT_TRUE(shown("good.campGood") && shown("good.campWolf"));
    saveScreen("GameResultNineGood");

    std::swap(nineGood[0].card, nineGood[1].card);
    endGame(1, nineGood);
    // Now the viewer is a wolf, and the nine good players start directly after the three wolves,
    // in the fourth container.
    EXPECT_THAT(seats(), ElementsAre(1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(x("head1"), 96.5f);
    saveScreen("GameResultNineGoodWolf");

    phase(Phase::GAME_BEGIN, 2, 0);
    EXPECT_FALSE(shown("GameResult"));
}

// Whatever split the server sends, every head stands on the board, clear of the others, in its own camp's
// rows: under its camp's caption and above the other camp's.
TEST_F(GameResultTest, EverySplitPutsEachPlayerInHisCampsRows) {
    startGame(kTwelveCards);
    // The usual head width is taken from a real page of twelve, which therefore has to be opened
    // before it can be measured.
    const float fullSize = [&] {
        endGame(1, players(kTwelveCards));
        return boxOf(find<DisplayObject>("Head1.frame")).width;
    }();
    for (const bool wolfViewer : {true, false}) {
        for (std::size_t wolves = 0; wolves <= 12; ++wolves) {
            for (std::size_t good = 0; wolves + good <= 12; ++good) {
                // The viewer belongs to the first camp, so that camp cannot be empty; the other
                // one may be. This leaves 78 splits for either viewer.
                if ((wolfViewer ? wolves : good) == 0) continue;
                const std::string split = fmt::format("{} wolves and {} good, seen by {}", wolves, good,
                                                      wolfViewer ? "a wolf" : "a villager");
                endGame(0, players(interleaved(wolfViewer, wolves, good)));
                expectCampsInTheirRows(wolfViewer ? "wolf" : "good", fullSize, split);
            }
        }
    }
}

TEST_F(GameResultTest, HeadShowsAMaskOrTheSurvivorsAvatar) {
    startGame(kSixCards);
    std::vector<Player> list = players(kSixCards);
    list[1].dead = DEAD_TYPE::WitchPoison;
    list[2].dead = DEAD_TYPE::BeVote;
    // Dead and fled at once: the death mask must win and be the only one shown.
    list[2].playing = PLAYING_TYPE::FLED;
    // Leaving after the game does not count as fleeing, so the avatar stays.
    list[3].playing = PLAYING_TYPE::LEFT_AFTER_GAME;
    list[4].card = Hidden;
    // A hidden card and an unknown cause of death must leave the plate and the mask empty rather
    // than show a wrong picture.
    list[4].dead = DEAD_TYPE{77};
    endGame(1, list);

    EXPECT_TRUE(shown("Head1.my1") && shown("Head1.identityVillager") && shown("Head1.faceClip"));
    EXPECT_TRUE(shown("Head2.other2") && shown("Head2.outKilled") && !shown("Head2.faceClip"));
    EXPECT_THAT(visibleChildren(find("Head3.seatMask")), ElementsAre("outDead"));
    EXPECT_TRUE(shown("Head4.faceClip"));
    EXPECT_THAT(visibleChildren(find("Head5.identityView")), IsEmpty());
    EXPECT_THAT(visibleChildren(find("Head5.seatMask")), IsEmpty());
}

}  // namespace

}  // namespace moonharbor::test
