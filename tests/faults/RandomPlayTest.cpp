// Random gestures over every live scene and through whole games.

#include "devserver/store/Accounts.h"
#include "faults/Campaign.h"
#include "modules/master/Master.h"

namespace moonharbor::test {
namespace {

constexpr int kGames = 4;

class RandomPlayTest : public Campaign {
protected:
    // The lobby offers no table of twelve, but a deal makes one.
    RandomPlayTest()
        : Campaign([](devserver::Options& options, const TempDir&) {
              if (options.seed % 4 == 3) options.deal = fullDeal(options.seed);
          }) {}

    void gesture(double longestPause) {
        monkey.act();
        pass(dice.between(0, longestPause));
    }

    /// Stops early when the scene changes, and answers how many gestures were left.
    int roam(int gestures) {
        const Weak<Scene> first = &scene();
        for (; gestures > 0 && first.is(&scene()); --gestures)
            gesture(0.5);
        return gestures;
    }

    void visit(std::string_view door, int gestures) {
        while (gestures > 0) {
            findLobby();
            tap(door);
            gestures = roam(gestures);
        }
    }

    bool isInAGame() { return stage().isScene("room") && room() && !room()->game().isOver(); }

    /// False when he has walked out before the end.
    bool playToTheEnd() {
        const double deadline = wallTime() + 3600;
        while (stage().isScene("room") && !shown("GameResult")) {
            require(wallTime() < deadline, "the game shows no result");
            if (shown("QuitRoom") && !oneIn(30)) {
                monkey.letGo();
                if (shown("QuitRoom")) tap("QuitRoom.btnConfirm");
            }
            gesture(3);
        }
        return stage().isScene("room");
    }
};

TEST_P(RandomPlayTest, NothingBreaksAndEveryScreenHasAWayOn) {
    start();
    monkey.act();
    waitForScene("login");
    roam(20);
    getPastLogin();
    roam(30);

    findLobby();
    if (oneIn(2)) server->accounts().addMoney(Master::getInstance().getAccount(), {2000, 20000});
    roam(20);
    visit(oneIn(2) ? "addMoney" : "addRmb", 60);
    visit("headIcon", 150);

    for (int games = 0; games < kGames;) {
        if (!isInAGame()) {
            findLobby();
            startMatching();
            waitForScene("room");
        }
        if (!playToTheEnd()) continue;
        ++games;
        roam(30);  // which may begin a rematch
    }
    capture();
    findLobby();
}

INSTANTIATE_CAMPAIGN(RandomPlayTest, 3);

}  // namespace
}  // namespace moonharbor::test
