// The connection fails in every phase that a game reaches, and while the player waits for one.

#include <set>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "faults/Campaign.h"
#include "modules/master/Master.h"
#include "modules/room/GameData.h"
#include "modules/room/PlayerData.h"

namespace moonharbor::test {
namespace {

// Each test hands one fault to strike() as a member pointer. The fault hits once while a match is
// being sought and then once in each phase that the games reach, and after each blow
// expectRecovery() compares the client with the server's own state.
class BadNetworkTest : public Campaign {
protected:
    using Fault = void (BadNetworkTest::*)();

    BadNetworkTest()
        : Campaign([](devserver::Options& options, const TempDir& scratch) {
              options.dataDir = scratch.path() + "server";
              options.deal = fullDeal(options.seed);
          }) {
        me.frameDelay = 1;
    }

    void strike(Fault fault) {
        logInAs();
        strikeWhileMatching(fault);
        strikeInEveryPhase(fault);
    }

    /// Plays until a game passes without a phase that the fault has not struck in yet.
    void strikeInEveryPhase(Fault fault) {
        std::set<Phase> struck;
        const auto isNewPhase = [&] { return !struck.contains(room()->game().phase()); };
        // Starting at 1 while the set is empty lets the first game run. Later, a game that adds no
        // phase ends the loop: if the first game adds 9 phases and the second 1, the third starts
        // with before = 10, finds the size still 10, and is the last.
        for (std::size_t before = 1; before != struck.size() && !HasFailure();) {
            before = struck.size();
            findLobby();
            startMatching();
            waitForScene("room");
            while (stage().isScene("room") && !HasFailure()) {
                me.playUntil([&] { return isNewPhase() || room()->game().isOver(); });
                // playUntil() also stops when the game is over; without a new phase there is
                // nothing left to strike in this game.
                if (!isNewPhase()) break;
                // Noted and copied before the blow, since the game may move on to another phase
                // while the fault lasts.
                const Phase phase = *struck.insert(room()->game().phase()).first;
                trace("fault in {}", phaseKey(phase));
                SCOPED_TRACE(phaseKey(phase));
                (this->*fault)();
                expectRecovery();
            }
        }
    }

    void strikeWhileMatching(Fault fault) {
        findLobby();
        startMatching();
        step(0.5);
        (this->*fault)();
        expectRecovery();
    }

public:
    void close() { line.close(); }
    void reset() { line.reset(); }

    /// Often long enough for the heartbeat to give up; now and then the connection dies of it.
    void stall() {
        line.stalled = true;
        // Half of the stalls last 40 passes of a second each, the others 0 to 9.
        for (auto seconds = oneIn(2) ? 40 : dice.below(10); seconds > 0; --seconds)
            pass(1);
        line.stalled = false;
        if (oneIn(3)) line.reset();
    }

    /// The client gives up on a closed port after a second or so, until the player touches the screen.
    void restartServer() {
        server.stop();
        // New connections are refused before the present one is cut, so the client cannot get back
        // in while the server is down. Below, the server runs again before the line listens, so
        // that an accepted connection has something behind it.
        line.refuse();
        oneIn(2) ? line.close() : line.reset();
        // At most 11 passes of a quarter second, so the outage lasts up to 2.75 seconds and
        // sometimes no frame at all.
        for (auto frames = dice.below(12); frames > 0; --frames)
            pass(0.25);
        server.restart();
        line.listen();
        tap(Vec2{1, 1});
    }

private:
    void expectRecovery() {
        std::string difference = "not looked yet";
        // The first ten frames run whatever they show, because right after a fault the client may
        // still look as it did before it. From then on the first match ends the wait, and after 60
        // frames, 3 seconds, the last difference fails the test.
        for (int frames = 0; frames < 60 && (frames < 10 || !difference.empty()); ++frames) {
            pass(0.05);
            difference = differenceFromServer();
        }
        EXPECT_EQ(difference, "");
    }

    /// Empty when the client shows what the server knows.
    std::string differenceFromServer() {
        // With no seat on the server, the client has to be back in the main scene and no longer
        // show "Match".
        if (!room()) return stage().isScene("main") && !shown("Match") ? "" : "not in the lobby";

        const GameData& store = GameData::getInstance();
        if (!stage().isScene("room") || store.getGameData().id != room()->id()) return "not in the room";
        if (store.getOnlineJoinData()) return "still rejoining";
        if (store.getGameKey() != room()->game().phase()) return "in another phase";

        const devserver::Table& table = room()->table();
        const auto mine =
            std::ranges::find(table.players(), Master::getInstance().getAccount(), &devserver::Player::id);
        if (!mine->isPresent()) return "absent for the server";
        const auto essentials = [](const Player& player) {
            return std::tuple(player.id, player.dead, player.playing, player.isOnline);
        };
        // Compared place by place with the list that the server makes for this very player, so
        // what it keeps from him is not held against the client. Only the four fields in
        // essentials count.
        for (const Player& truth : table.listFor(*mine)) {
            const PlayerPtr mirrored = PlayerData::getInstance().getPlayerByPos(truth.pos.value());
            if (!mirrored || essentials(*mirrored) != essentials(truth)) return "wrong about " + truth.id;
        }
        return "";
    }
};

TEST_P(BadNetworkTest, Closed) {
    strike(&BadNetworkTest::close);
}

TEST_P(BadNetworkTest, Reset) {
    strike(&BadNetworkTest::reset);
}

TEST_P(BadNetworkTest, Stalled) {
    strike(&BadNetworkTest::stall);
}

TEST_P(BadNetworkTest, ServerRestarted) {
    strike(&BadNetworkTest::restartServer);
}

INSTANTIATE_CAMPAIGN(BadNetworkTest, 1);

}  // namespace
}  // namespace moonharbor::test
