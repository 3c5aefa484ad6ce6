// A server that names ever new players, piles them on a seat or fills ballots with them: the room keeps
// only the latest few of those outside it, never loses a seated player or me, and still gives an unknown id
// its seatless record.

#include <fmt/core.h>

#include "modules/room/GameData.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

using testing::ElementsAre;
using testing::Optional;

constexpr int kSeats = 12;
// Must stay above PlayerData::kStrangersKept, or the number of the newest forgotten stranger,
// kNamed - kStrangersKept - 1, drops below zero.
constexpr int kNamed = 100;

std::string stranger(int number) {
    return fmt::format("stranger{}", number);
}

class StrangersTest : public RoomTest {
protected:
    StrangersTest() { enterRoom(CARD_TYPE::Seer, RoomModel::RoomModel12); }

    static PlayerData& roster() { return PlayerData::getInstance(); }
    static std::size_t records() { return roster().getPlayerList().size(); }

    // Compares the seat as well as the record, so a player who was kept but moved also fails.
    void expectEverySeatHeld() const {
        for (int pos = 1; pos <= kSeats; ++pos) {
            const PlayerPtr player = roster().findPlayer(id(pos));
            EXPECT_TRUE(player && player->pos == pos) << id(pos);
        }
    }
};

TEST_F(StrangersTest, OfPlayersOutsideTheRoomOnlyTheLatestAreRemembered) {
    // One way for a message to mention an unknown id, paired with a check that what the message
    // said is still held.
    struct Naming {
        const char* what;
        std::function<wire::Packet(const std::string&)> message;
        std::function<bool(const std::string&)> isRemembered;
    };
    const std::string name(1000, 'W');
    // Uses findPlayer because getPlayerById would create the missing record and hide that it had
    // been forgotten.
    const auto recordHolds = [](auto field, auto value) {
        return [=](const std::string& id) {
            const PlayerPtr player = roster().findPlayer(id);
            return player && (*player).*field == value;
        };
    };
    const Naming namings[]{
        {"a record",
         [&](const std::string& id) { return wire::toPacket(GCRoomPlayerInfo{{.id = id, .name = name}}); },
         recordHolds(&Player::name, name)},
        {"an online notice",
         [](const std::string& id) {
             return wire::toPacket(GCRoomOnline{id, 1});
         },
         recordHolds(&Player::isOnline, 1)},
        {"a ready flag",
         [](const std::string& id) {
             return wire::toPacket(GCRoomReady{1, id});
         },
         [](const std::string& id) { return roster().getRoomReady(id); }},
        {"a seer's mark",
         [](const std::string& id) {
             return wire::toPacket(GCRoomActionSeerRet{0, id, CARD_TYPE::Wolf});
         },
         [](const std::string& id) { return roster().getSeerCard(id).has_value(); }},
    };
    // The same names come back in each round, but each check reads what its own message sets, so a
    // record left from an earlier round does not pass by itself.
    for (const Naming& naming : namings) {
        SCOPED_TRACE(naming.what);
        for (int number = 0; number < kNamed; ++number) {
            peer.send(naming.message(stranger(number)));
            stepFrame();
        }

        EXPECT_LE(records(), kSeats + PlayerData::kStrangersKept);
        // These two lines pin the exact border. If 10 were kept, strangers 90 to 99 would remain
        // and 89 would be the newest one gone.
        EXPECT_FALSE(naming.isRemembered(stranger(kNamed - PlayerData::kStrangersKept - 1)));
        EXPECT_TRUE(naming.isRemembered(stranger(kNamed - PlayerData::kStrangersKept)));
        EXPECT_TRUE(naming.isRemembered(stranger(kNamed - 1)));
        expectEverySeatHeld();
    }

    EXPECT_FALSE(roster().getPlayerById("ghost").pos);
    // The lookup above created this record, and a seatless record keeps the room from counting as
    // full.
    EXPECT_TRUE(roster().findPlayer("ghost"));
    EXPECT_FALSE(roster().isFullSeat());
}

TEST_F(StrangersTest, PlayersPiledOnOneSeatLeaveItsLatestHolderAndNeverTakeMine) {
    // Two piles: strangers 0 to 99 claim my seat and must all fail, while 100 to 199 push each
    // other out of seat 3, after id(3) lost it to the first.
    for (int number = 0; number < kNamed; ++number) {
        send(GCRoomPlayerInfo{{.id = stranger(number), .pos = mySeat}});
        send(GCRoomPlayerInfo{{.id = stranger(kNamed + number), .pos = 3}});
    }
    EXPECT_LE(records(), kSeats + 1 + PlayerData::kStrangersKept);
    EXPECT_TRUE(roster().isInRoom(kAccount));
    EXPECT_EQ(roster().getMyPlayerData().pos, mySeat);
    EXPECT_TRUE(roster().isInRoom(stranger(2 * kNamed - 1)));
    EXPECT_FALSE(roster().isInRoom(id(3)));

    // Whoever held a seat that has come free again takes it back.
    send(GCRoomPlayerInfo{{.id = stranger(2 * kNamed - 1), .pos = 0}});
    // Strangers 200 to 299 crowd out number 199, which lost its protection from being forgotten
    // when it gave up its seat.
    for (int number = 0; number < kNamed; ++number)
        send(GCRoomOnline{stranger(2 * kNamed + number), 1});
    EXPECT_LE(records(), kSeats + PlayerData::kStrangersKept);
    EXPECT_FALSE(roster().findPlayer(stranger(2 * kNamed - 1)));
    // Which former holder returns is left open; it has to be someone who is in the room.
    const PlayerPtr third = roster().getPlayerByPos(3);
    ASSERT_TRUE(third);
    EXPECT_TRUE(roster().isInRoom(third->id));
    for (int pos : {2, 4, 12})
        EXPECT_TRUE(roster().isInRoom(id(pos)));
}

TEST_F(StrangersTest, ABallotKeepsOneVoteOfEachSeatedVoterForASeatedPlayerAndTheHistoryItsLatestNights) {
    GCRoomVotingRet ballot;
    // Each pair has one side outside the room, first the voter and then the target, so none of
    // these 200 votes may be kept.
    for (int number = 0; number < kNamed; ++number) {
        ballot.list.push_back({stranger(number), id(2)});
        ballot.list.push_back({id(3), stranger(number)});
    }
    // id(2) votes twice and the first vote, for id(3), counts. The rejected votes of id(3) for
    // strangers do not use up its turn, so its last one, for id(2), is kept.
    ballot.list.insert(ballot.list.end(), {{id(2), id(3)}, {id(2), id(4)}, {id(4), id(2)}, {id(3), id(2)}});

    // Runs eight nights past the limit, so the oldest groups have to be dropped while the last
    // night stays at the end.
    const int nights = static_cast<int>(GameData::kNightsKept) + 8;
    for (int night = 1; night <= nights; ++night) {
        phase(Phase::NIGHT_BEGIN, 2, night);
        send(ballot);
    }
    const std::vector<ProcessGroup>& history = GameData::getInstance().getCache();
    EXPECT_EQ(history.size(), GameData::kNightsKept);
    EXPECT_EQ(history.back().phases.at(Phase::NIGHT_BEGIN).arg2, nights);
    EXPECT_THAT(history.back().votes, Optional(ElementsAre(VoteEntry{id(2), id(3)}, VoteEntry{id(4), id(2)},
                                                           VoteEntry{id(3), id(2)})));
    // Exactly the seated players: names that appear only in a ballot must not create records.
    EXPECT_EQ(records(), static_cast<std::size_t>(kSeats));
}

}  // namespace
}  // namespace moonharbor::test
