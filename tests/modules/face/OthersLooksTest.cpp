// Other players' looks from a server that sends them for ever new players: only the room's and the latest
// few are kept, and a stranger's look is given back once the room's list has come after it.

#include <fmt/core.h>

#include "config/FaceLooks.h"
#include "modules/face/Face.h"
#include "modules/face/LookCodec.h"
#include "modules/room/Protocol.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;

class OthersLooksTest : public ClientTest {
protected:
    OthersLooksTest() { logIn(); }

    static PlayerFaceInfo lookOf(const std::string& id, std::uint64_t seed) {
        return {id, toWire(randomLook(seed))};
    }

    void seat(const std::vector<std::string>& ids) {
        GCRoomPlayerListInfo list{.key = "game_begin"};
        for (std::size_t seat = 0; seat < ids.size(); ++seat)
            list.list.push_back({.id = ids[seat], .pos = static_cast<int>(seat) + 1});
        send(list);
    }

    static const auto& looks() { return Face::getInstance().playerFaceDataList; }
};

TEST_F(OthersLooksTest, OfPlayersOutsideTheRoomOnlyTheLatestLooksStayUntilTheListAfterThem) {
    send(GCFaceGetPlayerInfoList{{lookOf("a", 1), lookOf("b", 2)}});
    seat({"a", "b"});

    constexpr int kStrangers = 100;
    GCFaceGetPlayerInfoList strangers;
    for (int number = 0; number < kStrangers; ++number)
        strangers.list.push_back(lookOf(fmt::format("stranger{}", number), 3));
    send(strangers);
    for (int number = 0; number < kStrangers; ++number)
        send(GCFaceGetPlayerInfoList{{lookOf(fmt::format("late{}", number), 4)}});

    EXPECT_EQ(looks().size(), 2 + Face::kLooksAhead);
    EXPECT_EQ(looks().at("a"), randomLook(1));
    EXPECT_THAT(looks(), Contains(Key(fmt::format("late{}", kStrangers - 1))));
    EXPECT_THAT(looks(), Not(Contains(Key(fmt::format("late{}", kStrangers - Face::kLooksAhead - 1)))));

    // They might have been the next room's, whose list has not come yet.
    seat({"a", "b"});
    EXPECT_EQ(looks().size(), 2 + Face::kLooksAhead);
    seat({"a", "b"});
    EXPECT_THAT(looks(), ElementsAre(Key("a"), Key("b")));
}

TEST_F(OthersLooksTest, AListThatNamesPlayersOverAndOverKeepsTheLooksOfThoseWhoHoldItsSeats) {
    GCFaceGetPlayerInfoList sent;
    GCRoomPlayerListInfo list{.key = "game_begin"};
    for (int number = 0; number < 100; ++number) {
        const std::string id = fmt::format("p{}", number);
        sent.list.push_back(lookOf(id, 5));
        list.list.push_back({.id = id, .pos = 1 + number % 12});
        list.list.push_back({.id = "p0", .pos = 1});
    }
    send(list);
    send(sent);
    send(list);
    send(list);
    EXPECT_EQ(looks().size(), 12u);
    EXPECT_THAT(looks(), Contains(Key("p0")));
    EXPECT_THAT(looks(), Contains(Key("p99")));
}

}  // namespace
}  // namespace moonharbor::test
