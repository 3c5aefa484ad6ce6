// A wait on sockets ends as a datagram arrives, or as another thread rings; loopback delivers as it sends.
#include <array>

#include <gtest/gtest.h>

#include "transport/DatagramSocket.h"
#include "transport/Readiness.h"

namespace moonharbor::transport {
namespace {

using namespace std::chrono_literals;

// A zero timeout turns each wait into a plain poll, so the test never blocks. Waiting consumes
// nothing: a descriptor stays readable until receive or clear takes what is there.
TEST(ReadinessTest, AWaitEndsOnADatagramOrARingAndOnlyThen) {
    // Port 0 lets the system pick a free one, which the sender then asks the listener for.
    DatagramSocket listener = DatagramSocket::listen("127.0.0.1", 0);
    DatagramSocket sender = DatagramSocket::connect("127.0.0.1", listener.port());
    const WakeUp wakeUp;
    const std::array awaited{listener.descriptor(), wakeUp.descriptor()};
    ASSERT_GE(awaited[0], 0);
    EXPECT_FALSE(awaitReadable(awaited, 0ms)) << "nothing yet";

    const std::array<std::uint8_t, 3> bytes{1, 2, 3};
    sender.send(bytes);
    EXPECT_TRUE(awaitReadable(awaited, 0ms)) << "a datagram waits";
    EXPECT_TRUE(listener.receive());
    EXPECT_FALSE(awaitReadable(awaited, 0ms)) << "it was taken";

    wakeUp.ring();
    // Rings do not add up; however many came before, a single clear must silence them.
    wakeUp.ring();
    EXPECT_TRUE(awaitReadable(awaited, 0ms)) << "rung";
    wakeUp.clear();
    EXPECT_FALSE(awaitReadable(awaited, 0ms)) << "one clear takes every ring";

    EXPECT_FALSE(awaitReadable(std::array{-1}, 0ms)) << "a socket still looking up its peer is left out";
}

}  // namespace
}  // namespace moonharbor::transport
