// The two programs as a player starts them: two processes, on the real clock.

#include <csignal>
#include <ctime>
#include <regex>

#include <fmt/core.h>
#include <unistd.h>

#include "support/client/PlayTest.h"
#include "support/engine/Program.h"

namespace moonharbor::test {
namespace {

using RealProgramsTest = PlayTest;

/// A program that never says what is awaited ends by itself, and so fails the test.
void limitLife() {
    alarm(120);
}

std::string firstGroup(const std::string& line, const char* pattern) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(line, match, std::regex(pattern))) << line;
    return match[1];
}

TEST_F(RealProgramsTest, TheClientLogsInToTheDevServerAndIsToldTheTime) {
    // No finger reaches the real window, so an earlier run leaves a login behind.
    const std::string serverDir = tempDir().path() + "server";
    serve({.dataDir = serverDir});
    clientSetup.device = DevicePlatform::Android;
    logInAs();
    stop();
    server().stop();

    const std::time_t before = std::time(nullptr);
    Program devServer(
        {"moonharbor-devserver", "--http-port", "0", "--game-port", "0", "--data-dir", serverDir}, limitLife);
    const std::string httpPort =
        firstGroup(devServer.awaitLine("listening"), R"(^listening http=(\d+) game=\d+\n)");
    Program client({"moonharbor", "--device", "android", "--size", "135x240", "--data-dir", tempDir().path(),
                    "--descriptor", fmt::format("{}:{}", TestServer::kHost, httpPort)},
                   limitLife);

    // The player's record ends with the server's time and two dates.
    const std::int64_t serverTime =
        std::stoll(firstGroup(client.awaitLine("GC_HUMAN_INFO\t"), R"((\d+), \d+, \d+\})"));
    EXPECT_GE(serverTime, before);
    EXPECT_LE(serverTime, std::time(nullptr) + 1);
    client.awaitLine("replaceScene: \tmain");

    EXPECT_TRUE(client.end(SIGTERM));
    EXPECT_TRUE(devServer.end(SIGTERM));
}

}  // namespace
}  // namespace moonharbor::test
