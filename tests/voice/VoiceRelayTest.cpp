/*
 * A relay on a loopback port is sent joins, frames and leaves from plain sockets, and the tests
 * read what it sends back or on. Each `send` is followed by a step of zero length, so datagrams
 * are handled without time passing. Time moves only where a test steps the relay itself.
 */
#include <gmock/gmock.h>

#include "devserver/voice/VoiceRelay.h"

namespace moonharbor::devserver {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using transport::DatagramSocket;

class VoiceRelayTest : public ::testing::Test {
protected:
    struct Member {
        DatagramSocket socket;
        std::uint64_t token;
    };

    // Tokens lie 2^40 apart, so one raised by 1 belongs to nobody.
    Member arrive() { return {DatagramSocket::connect("127.0.0.1", relay.port()), ++members_ << 40}; }

    void send(Member& member, wire::VoiceDatagram::Body body) {
        member.socket.send(wire::encodeVoice({member.token, std::move(body)}));
        relay.step(0);
    }

    bool join(Member& member, const wire::VoiceJoin& request = {"id", "key", "someone", "room7"}) {
        send(member, request);
        // Takes the next datagram as the answer, so nothing else may be waiting in the member's
        // socket.
        const auto answer = wire::decodeVoice(member.socket.receive().value().bytes);
        return std::holds_alternative<wire::VoiceWelcome>(answer.value().body);
    }

    static std::vector<int> sequencesHeardBy(Member& member) {
        std::vector<int> sequences;
        while (const auto datagram = member.socket.receive()) {
            sequences.push_back(
                std::get<wire::VoiceFrame>(wire::decodeVoice(datagram->bytes).value().body).sequence);
        }
        return sequences;
    }

    static wire::VoiceFrame frame(std::uint32_t sequence) {
        return {.sequence = sequence, .opus = {1, 2, 3}};
    }

    VoiceRelay relay{"127.0.0.1", 0, {"id", "key"}};

private:
    std::uint64_t members_ = 0;
};

TEST_F(VoiceRelayTest, ForwardsOnlyFreshFramesOfAdmittedMembers) {
    Member talker = arrive(), listener = arrive(), intruder = arrive();
    ASSERT_TRUE(join(talker) && join(listener));
    EXPECT_FALSE(join(intruder, {"id", "guess", "x", "room7"}));
    EXPECT_FALSE(join(intruder, {"other", "key", "x", "room7"}));

    intruder.token = talker.token;
    send(intruder, frame(50));
    // Right token, wrong socket. Had the leave counted, the talker's frames below would not be
    // forwarded; had frame 50 counted, they would be stale.
    send(intruder, wire::VoiceLeave{});
    ++talker.token;
    send(talker, frame(60));
    --talker.token;
    // These two are not stepped at once: the relay meets them on the way to the first good frame.
    talker.socket.send(std::vector<std::uint8_t>(60000, 'M'));
    talker.socket.send({});
    // The second 0 is a repeat and the 1 comes after the 2, so 0, 2 and 3 go through.
    for (const std::uint32_t sequence : {0, 0, 2, 1, 3}) {
        send(talker, frame(sequence));
    }

    EXPECT_THAT(sequencesHeardBy(listener), ElementsAre(0, 2, 3));
    EXPECT_THAT(sequencesHeardBy(talker), IsEmpty());
    EXPECT_THAT(sequencesHeardBy(intruder), IsEmpty());
}

TEST_F(VoiceRelayTest, AFullRoomRefusesUntilItsSilentMembersAreForgotten) {
    std::vector<Member> members;
    while (members.size() < VoiceRelay::kMostInARoom) {
        ASSERT_TRUE(join(members.emplace_back(arrive())));
    }
    Member latecomer = arrive();
    EXPECT_FALSE(join(latecomer));

    relay.step(VoiceRelay::kSilenceSeconds - 1);
    // A member may join again though the room is full, and its silence starts over. After two more
    // seconds the others are one second past the limit, while this one has been silent for two.
    EXPECT_TRUE(join(members.front()));
    relay.step(2);
    EXPECT_EQ(relay.memberCount(), 1);
    EXPECT_TRUE(join(latecomer));
}

}  // namespace
}  // namespace moonharbor::devserver
