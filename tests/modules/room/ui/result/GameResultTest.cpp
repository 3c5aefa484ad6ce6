#include "modules/room/ui/PhaseScreenTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameResultTest : public PhaseScreenTest {
protected:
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
            found.push_back(container->isVisible() ? std::stoi(head->name.substr(4)) : 0);
        }
        return found;
    }

    static float x(const std::string& container) { return find("heads." + container).getPositionX(); }
};

TEST_F(GameResultTest, PageAndSoundFollowTheViewersCamp) {
    struct Case {
        CARD_TYPE card;
        int win;
        std::string picture;
        std::string sound;
    };
    const Case cases[] = {{Wolf, 0, "wolf.win", "werewolf_victory"},
                          {Wolf, 1, "wolf.lose", "werewolf_defeat"},
                          {Seer, 0, "good.lose", "haoren_defeat"},
                          {Seer, 1, "good.win", "haoren_victory"}};
    startGame(kTwelveCards);
    for (const Case& c : cases) {
        std::vector<Player> list = players(kTwelveCards);
        std::swap(list[0].card, list[c.card == Wolf ? 1 : 2].card);
        for (int seat = 3; seat <= 7; ++seat) {
            list[static_cast<std::size_t>(seat)].dead = DEAD_TYPE{seat - 2};
        }
        list[10].playing = PLAYING_TYPE::FLED;
        endGame(c.win, list);
        EXPECT_TRUE(shown("GameResult." + c.picture)) << c.picture;
        saveScreen("GameResult-" + c.sound);

        tap("GameResult.btnOk");
        EXPECT_FALSE(shown("GameResult"));
        EXPECT_EQ(timesPlayed(c.sound), 0);
        step(1.1);
        EXPECT_EQ(timesPlayed(c.sound), 1);
    }
}

TEST_F(GameResultTest, CampsKeepTheirRowsUnlessOneOutgrowsThem) {
    startGame(kTwelveCards);
    endGame(0, players({Wolf, Human, Seer, Wolf, Hunter, Human}));
    EXPECT_THAT(seats(), ElementsAre(1, 4, 0, 0, 2, 3, 5, 6, 0, 0, 0, 0));
    EXPECT_THAT((std::array{x("head1"), x("head2"), x("head5")}), ElementsAre(195.5f, 393.5f, 1));
    saveScreen("GameResultSixWolf");

    endGame(1, players(kSixCards));
    EXPECT_TRUE(shown("spareRow"));
    saveScreen("GameResultSixGood");

    endGame(1, players(kTenCards));
    EXPECT_FALSE(shown("spareRow"));
    EXPECT_THAT(seats(), ElementsAre(1, 3, 4, 5, 7, 8, 10, 0, 2, 6, 9, 0));
    EXPECT_THAT((std::array{x("head9"), x("head10"), x("head11")}), ElementsAre(96.5f, 294.5f, 492.5f));

    std::vector<Player> nineGood =
        players({Human, Wolf, Wolf, Wolf, Seer, Witch, Hunter, Idiot, Human, Human, Human, Human});
    endGame(1, nineGood);
    EXPECT_THAT(seats(), ElementsAre(1, 5, 6, 7, 8, 9, 10, 11, 12, 2, 3, 4));
    EXPECT_EQ(x("head10"), 197);

    std::swap(nineGood[0].card, nineGood[1].card);
    endGame(1, nineGood);
    EXPECT_THAT(seats(), ElementsAre(1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(x("head1"), 1);

    phase(Phase::GAME_BEGIN, 2, 0);
    EXPECT_FALSE(shown("GameResult"));
}

TEST_F(GameResultTest, HeadShowsAMaskOrTheSurvivorsAvatar) {
    startGame(kSixCards);
    std::vector<Player> list = players(kSixCards);
    list[1].dead = DEAD_TYPE::WitchPoison;
    list[2].dead = DEAD_TYPE::BeVote;
    list[2].playing = PLAYING_TYPE::FLED;
    list[3].playing = PLAYING_TYPE::LEFT_AFTER_GAME;
    list[4].card = Hidden;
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
