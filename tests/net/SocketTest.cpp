/*
 * Checks the stream socket at its limits on loopback: a connect that gets no answer must end at
 * its timeout, and a writer must hold on to data for a slow reader but fail when far too much
 * piles up.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "transport/Socket.h"

namespace moonharbor::transport {
namespace {

using namespace std::chrono_literals;

TEST(SocketTest, ConnectGivesUpOnAHostThatNeverAnswers) {
    // A listener whose backlog is full ignores further attempts, as an unreachable host does.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The bind left the port at zero, so the system chose one and it has to be read back.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 0);

    // Takes the only place in the queue and must stay open until the second attempt has been made.
    const auto filler = Socket::connect("127.0.0.1", ntohs(address.sin_port), 30s);
    EXPECT_TRUE(filler);
    EXPECT_FALSE(Socket::connect("127.0.0.1", ntohs(address.sin_port), 20ms));
    close(listener);
}

TEST(SocketTest, ASlowReaderGetsEverythingButOneWhoNeverReadsFailsTheSocket) {
    Listener listener("127.0.0.1", 0);
    Socket writer = Socket::connect("127.0.0.1", listener.port(), 30s).value();
    Socket reader = listener.accept().value();

    const std::string megabyte(1 << 20, 'x');
    for (int i = 0; i < 4; ++i)
        writer.write(megabyte);
    std::size_t received = 0;
    // Ends early if the writer fails, so a fault cannot leave the loop running forever.
    while (received < 4 * megabyte.size() && writer.read().empty() && writer.state() == Socket::State::Open) {
        writer.flush();
        received += reader.read().size();
    }
    EXPECT_EQ(received, 4 * megabyte.size());

    for (int i = 0; i < 64; ++i)
        writer.write(megabyte);
    writer.read();
    EXPECT_EQ(writer.state(), Socket::State::Failed);
}

}  // namespace
}  // namespace moonharbor::transport
