/*
 * Exercises the client's message layer against a scripted peer over a real loopback connection.
 * Packets the peer sends wait until a frame is stepped; then they reach the recorder, whose list
 * of events shows what was delivered and in which order. The tests cover the share of work a frame
 * may take, how a lost connection is reported, what is written to the log and what a disconnect
 * throws away.
 */
#include <gmock/gmock.h>
#include <poll.h>

#include "core/net/Network.h"
#include "engine/base/LogRate.h"
#include "engine/scene/Scheduler.h"
#include "faults/CapturedLog.h"
#include "modules/master/Protocol.h"
#include "support/engine/EngineTest.h"
#include "support/net/ScriptedPeer.h"

namespace moonharbor::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using TestProtocol = wire::Module<CGHEARTBEAT, GCHEARTBEAT, CGReLogin, GCReLogin, GCKick, GCDisconnect>;

// Keeps one ordered list for packets and losses, so a test can check their order against each
// other. The hooks run after the event is noted, so a hook that disconnects or moves the clock
// does not disturb the record.
struct Recorder {
    std::vector<std::string> events;
    std::function<void()> onKick = [] {};
    std::function<void()> onReLogin = [] {};

    void onGCHEARTBEAT(const GCHEARTBEAT&) { events.push_back("beat"); }
    void onGCReLogin(const GCReLogin& message) {
        events.push_back(message.token);
        onReLogin();
    }
    void onGCDisconnect(const GCDisconnect& message) {
        events.push_back("lost " + std::to_string(message.reason));
    }
    void onGCKick(const GCKick&) {
        events.push_back("kick");
        onKick();
    }
};

struct NetworkTest : EngineTest {
    // Whether the client counts as connected is answered from the fixture's own flag, which lets a
    // test play offline while the socket is still open. The handler is registered before
    // connecting, so no packet can arrive without one.
    NetworkTest() {
        network.init(
            {.isConnected = [this] { return connected; },
             .tryReLogin = [this](const wire::Packet& packet) { dropped.push_back(packet.number); }});
        network.RegisterOneModuleProtos(TestProtocol{}, handler);
        connect();
    }

    bool connect() { return connected = Network::connect(ScriptedPeer::kHost, peer.port()); }

    ScriptedPeer peer;
    TZ::CNetWork socket;
    Network network;
    Recorder handler;
    bool connected = false;
    std::vector<int> dropped;
};

// Sending does not wait for a frame, as the peer has the heartbeat before one is stepped, but
// receiving does. The second recorder registers for the same packets without an error and gets
// none of them.
TEST_F(NetworkTest, DeliversOnALaterFrameToTheFirstHandlerRegistered) {
    Recorder latecomer;
    network.RegisterOneModuleProtos(TestProtocol{}, latecomer);
    peer.send(GCReLogin{"one"});
    peer.send(GCReLogin{"two"});
    Network::sendMsg(CGHEARTBEAT{3});
    EXPECT_EQ(peer.take<CGHEARTBEAT>().value().reason, 3);
    EXPECT_THAT(handler.events, IsEmpty());

    stepFrame();
    EXPECT_THAT(handler.events, ElementsAre("one", "two"));
    EXPECT_THAT(latecomer.events, IsEmpty());
}

TEST_F(NetworkTest, AQuietConnectionLetsTheLoopSleepUntilItsSocketHasSomethingToRead) {
    const engine::Scheduler& scheduler = engine::Scheduler::getInstance();
    std::vector<int> descriptors;
    stepFrame();
    EXPECT_GT(scheduler.secondsUntilDue(), 0);
    scheduler.collectDescriptors(descriptors);
    // One connection gives exactly one descriptor, which a main loop can wait on in place of
    // waking for each frame.
    ASSERT_EQ(descriptors.size(), 1u);
    pollfd socket{.fd = descriptors[0], .events = POLLIN, .revents = 0};
    EXPECT_EQ(poll(&socket, 1, 0), 0);

    // More than a frame takes leaves work for the next one, whatever the socket says.
    for (int i = 0; i < 300; ++i)
        peer.send(GCHEARTBEAT{});
    EXPECT_EQ(poll(&socket, 1, 1000), 1);
    stepFrame();
    // A frame takes 256 packets at most, so 44 of the 300 are left. They may already have been
    // read off the socket, where a poll would no longer report them, so the scheduler has to say
    // that work is due at once.
    EXPECT_EQ(scheduler.secondsUntilDue(), 0);
    stepFrame();
    EXPECT_EQ(handler.events.size(), 300u);
    EXPECT_GT(scheduler.secondsUntilDue(), 0);

    peer.close();
    // The end of a connection also makes its socket readable, which is how a sleeping loop learns
    // of it.
    EXPECT_EQ(poll(&socket, 1, 1000), 1);
    stepFrame();
    EXPECT_EQ(handler.events.back(), "lost 100");
    // The vector still held the old descriptor, so finding it empty shows that the call replaces
    // its contents and does not append.
    scheduler.collectDescriptors(descriptors);
    EXPECT_THAT(descriptors, IsEmpty());
}

TEST_F(NetworkTest, AMessageSentOfflineIsLostAndStartsAReconnect) {
    connected = false;
    Network::sendMsg(CGHEARTBEAT{1});
    // The flag is back before the frame runs, which shows that the message is not kept and sent
    // later; the reconnect callback only gets the packet that was lost.
    connected = true;
    stepFrame();
    EXPECT_THAT(dropped, ElementsAre(PacketID::CG_HEARTBEAT));
    EXPECT_THAT(peer.numbers(), IsEmpty());
}

// Three bad packets come before two good ones: an unknown number, a known one nobody handles and a
// kick whose content does not fit. None may reach the recorder or stop what follows. Tokens appear
// in the log as ***, while the server name stays readable.
TEST_F(NetworkTest, DropsStrangePacketsAndLogsNeitherSecretsNorHeartbeats) {
    testing::internal::CaptureStdout();
    Network::sendMsg(CGReLogin{.svrName = "svr", .token = "hush"});
    Network::sendMsg(CGHEARTBEAT{1});
    peer.send({12345, {"hush"s}});
    peer.send(CGReLogin{.token = "hush"});
    peer.send({PacketID::GC_KICK, {"hush"s}});
    peer.send(GCHEARTBEAT{});
    peer.send(GCReLogin{"hush"});
    stepFrame();
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_THAT(handler.events, ElementsAre("beat", "hush"));
    EXPECT_THAT(log, HasSubstr("send:\t10006\tCG_RE_LOGIN\tsvr\t***"));
    EXPECT_THAT(log, HasSubstr("recv:\t10007\tGC_RE_LOGIN\t***"));
    EXPECT_THAT(log, HasSubstr("packet 10006) has no handler!!"));
    EXPECT_THAT(log, Not(HasSubstr("hush")));
    EXPECT_THAT(log, Not(HasSubstr("HEARTBEAT")));
}

TEST_F(NetworkTest, AFloodOfManyKindsOfLinesIsLoggedAtABoundedRateAndEveryLineIsCounted) {
    constexpr int kPackets = 20'000;
    const CapturedLog log;
    {
        // The limiter runs on the adjustable clock. Written lines are counted while it is alive,
        // the totals only after its scope has ended.
        const LogRate rate{[] { return WallClock::getInstance().seconds(); }};
        for (int number = 20'000; number < 20'000 + kPackets; ++number) {
            peer.send({number, {}});
            // At most 200 packets arrive between frames, below the 256 a frame can take, so no
            // backlog builds up.
            if (number % 200 == 0) stepFrame();
        }
        step(5);
        EXPECT_LT(log.writtenLines(""), 1'500u);
    }
    // Each is logged as received, and as having no handler.
    EXPECT_EQ(log.linesStoodFor("", ""), 2u * kPackets);
    EXPECT_EQ(log.linesStoodFor("recv:", "recv: ") + log.heldBackLines("lines of other kinds"),
              std::size_t{kPackets});
}

// An orderly close is reported as 100, while a reset and bytes that form no packet are both 101.
// The second frame after the close must add nothing, and the kick sent before it must still come
// first.
TEST_F(NetworkTest, ReportsEachLossOnceWithItsReasonAfterTheLastPacket) {
    peer.send(GCKick{});
    peer.close();
    stepFrame();
    stepFrame();
    ASSERT_TRUE(connect());
    peer.reset();
    stepFrame();
    ASSERT_TRUE(connect());
    peer.sendBytes("\xff\xff\xff\xff");
    stepFrame();
    EXPECT_THAT(handler.events, ElementsAre("kick", "lost 100", "lost 101", "lost 101"));
    EXPECT_FALSE(peer.isConnected());
}

TEST_F(NetworkTest, OurOwnDisconnectIsSilentAndDropsWhatWasQueued) {
    // Disconnects and reconnects from inside a callback, while the frame is still working through
    // the old connection's packets. "stale" came over that connection, so it must not turn up on
    // the new one.
    handler.onKick = [this] {
        Network::disconnect();
        connect();
    };
    peer.send(GCKick{});
    peer.send(GCReLogin{"stale"});
    stepFrame();
    stepFrame();
    EXPECT_THAT(handler.events, ElementsAre("kick"));
    EXPECT_EQ(peer.connections(), 2);
}

// A frame stops at 256 packets or when its time is used up, whichever comes first, but handles at
// least one. At 0.01 seconds each it takes a third packet and no fourth; at 1 second each it takes
// just one.
TEST_F(NetworkTest, AFloodIsHandledAShareAFrameThenInOrderToItsEnd) {
    constexpr int kFlood = 600;
    struct Case {
        double secondsEach;  // that the handler takes, on the handed-in clock
        std::size_t inAFrame;
    };
    for (const auto [secondsEach, inAFrame] : {Case{0, 256}, Case{0.01, 3}, Case{1, 1}}) {
        SCOPED_TRACE(secondsEach);
        handler.events.clear();
        handler.onReLogin = [this, secondsEach] { setWallTime(wallTime() + secondsEach); };
        std::vector<std::string> expected;
        for (int count = 0; count < kFlood; ++count)
            peer.send(GCReLogin{expected.emplace_back(std::to_string(count))});
        // The peer closes with everything still undelivered, so the loss has to wait behind all
        // 600 packets.
        peer.close();
        expected.emplace_back("lost 100");

        stepFrame();
        EXPECT_EQ(handler.events.size(), inAFrame);
        EXPECT_TRUE(Network::isBehind());
        // The bound is just enough for the slowest case: one event in the frame above, then 600
        // frames for the other 599 packets and the loss.
        for (int frame = 0; frame < kFlood && handler.events.size() < expected.size(); ++frame)
            stepFrame();
        EXPECT_THAT(handler.events, ElementsAreArray(expected));
        EXPECT_FALSE(Network::isBehind());
        ASSERT_TRUE(connect());
    }
}

TEST_F(NetworkTest, OurOwnDisconnectDropsWhatAFloodLeftForLaterFrames) {
    for (int count = 0; count < 300; ++count)
        peer.send(GCReLogin{"stale"});
    stepFrame();
    // 256 packets were handled and the other 44 are discarded here, so the count stays at 256
    // after reconnecting.
    Network::disconnect();
    EXPECT_FALSE(Network::isBehind());
    connect();
    stepFrame();
    EXPECT_EQ(handler.events.size(), 256);
}

TEST_F(NetworkTest, ConnectFailsWhenThereIsNobodyToReach) {
    EXPECT_TRUE(Network::connect("localhost", peer.port()));
    EXPECT_FALSE(Network::connect("", peer.port()));
    // Cut to 16 bits this number would be the peer's real port again, so it has to be refused as
    // out of range and not truncated.
    EXPECT_FALSE(Network::connect(ScriptedPeer::kHost, peer.port() + 65536));
    peer.refuse();
    EXPECT_FALSE(connect());
    stepFrame();
    // A failed attempt is told by the return value alone and is not reported as a lost connection.
    EXPECT_THAT(handler.events, IsEmpty());
}

// GC_KICK already has the fixture's handler, so a number may have several listeners; what is
// refused is adding the same function twice, or removing it when it is no longer there.
TEST_F(NetworkTest, AListenerIsRegisteredOnlyOnce) {
    const Network::MsgFunction function = [](void*, const wire::Packet&) {};
    network.addMsgListener(PacketID::GC_KICK, function);
    EXPECT_THROW(network.addMsgListener(PacketID::GC_KICK, function), ContractError);
    network.removeMsgListenr(PacketID::GC_KICK, function);
    EXPECT_THROW(network.removeMsgListenr(PacketID::GC_KICK, function), ContractError);
}

}  // namespace
}  // namespace moonharbor::test
