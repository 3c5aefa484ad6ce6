#include <algorithm>
#include <cstdio>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/engine/Screenshot.h"
#include "support/engine/TempDir.h"

namespace moonharbor::test {
namespace {

using ::testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output;
};

/// Runs the real program to its end.
Outcome runClient(const std::string& arguments) {
    const TempDir home;
    const std::string command = fmt::format("SDL_VIDEODRIVER=none XDG_DATA_HOME='{}' '{}moonharbor' {} 2>&1",
                                            home.path(), programFolder(), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) {
        output += static_cast<char>(byte);
    }
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

TEST(CommandLineTest, HelpExplainsEveryOption) {
    const Outcome outcome = runClient("--help");
    EXPECT_EQ(outcome.exitCode, 0);
    for (const char* option :
         {"--device", "--data-dir", "--descriptor", "--settings", "--clock", "--size", "--seed"}) {
        EXPECT_THAT(outcome.output, HasSubstr(option));
    }
}

TEST(CommandLineTest, AFaultIsOneLineThatNamesIt) {
    const std::pair<const char*, const char*> faults[] = {
        {"--device linux", "linux"},
        {"--clock 24:00", "24:00"},
        {"--size 540", "--size"},
        {"--seed -1", "--seed"},
        {"--descriptor localhost", "HOST:PORT"},
        {"--settings /nowhere.json", "/nowhere.json"},
        {"--data-dir /dev/null/data", "/dev/null/data"},
        {"--fullscreen", "--fullscreen"},
        {"--device ios --clock 9:05 --clock 20:00 --size 540x960 --seed 3 --descriptor a:1",
         "cannot open a display"},
    };
    for (const auto& [arguments, named] : faults) {
        const Outcome outcome = runClient(arguments);
        EXPECT_EQ(outcome.exitCode, 1) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace moonharbor::test
