/*
 * Runs the built client and development server as separate processes and judges them by exit code
 * and output. Each run gets an empty data folder of its own, so no saved state leaks between runs
 * or into the user's home. Most client runs name a video driver that does not exist, so a client
 * that gets through its options and resources ends with "cannot open a display" and does not stay
 * open.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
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

/// Runs one of the real programs to its end.
Outcome run(const std::string& program, const std::string& arguments, const std::string& environment = "") {
    const TempDir home;
    // Error output is joined to standard output, so one pipe carries all that a user would see.
    const std::string command =
        fmt::format("{} XDG_DATA_HOME='{}' '{}' {} 2>&1", environment, home.path(), program, arguments);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int is needed here: in a char, EOF could not be told from a byte of value 255. Reading to
    // the end before pclose lets the program write everything.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) {
        output += static_cast<char>(byte);
    }
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

Outcome runClient(const std::string& arguments, const std::string& folder = programFolder(),
                  const std::string& environment = "SDL_VIDEODRIVER=none") {
    return run(folder + "moonharbor", arguments, environment);
}

// Counting line breaks rules out a usage text or a stack of follow-up errors around the message.
void expectOneLine(const Outcome& outcome, const char* naming) {
    EXPECT_EQ(outcome.exitCode, 1) << naming;
    EXPECT_THAT(outcome.output, HasSubstr(naming));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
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
    // Each fault is paired with the text that must name it. The last entry has none in its
    // options, so 9:05 and a repeated --clock must be accepted and the run gets as far as the
    // display.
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
        expectOneLine(runClient(arguments), named);
    }
}

TEST(CommandLineTest, TheDevServerNamesItsFaultsInTheSameWay) {
    const std::pair<const char*, const char*> faults[] = {
        {"--http-port 65536", "--http-port"},
        {"--wait -1", "--wait"},
        {"--deal 2,1,1", "--deal"},
        {"--deal 1,1,1,1,1,1", "--deal"},
        {"--deal 2,1,1,1,1,8", "--deal"},
        {"--listen nowhere", "nowhere"},
        {"--data-dir /dev/null/data", "/dev/null/data"},
    };
    for (const auto& [arguments, named] : faults) {
        expectOneLine(run(programFolder() + "moonharbor-devserver", arguments), named);
    }
}

TEST(CommandLineTest, AMissingResourceIsNamedButAMissingSoundIsNoFault) {
    namespace fs = std::filesystem;
    const TempDir copy;
    // The program alone is copied first, which shows that it looks for resources beside itself and
    // not in the folder it was built in.
    fs::copy(programFolder() + "moonharbor", copy.path());
    expectOneLine(runClient("", copy.path()), "missing resource");

    fs::copy(programFolder() + "res", copy.path() + "res", fs::copy_options::recursive);
    fs::remove_all(copy.path() + "res/sound");
    // Reaching the display is the proof that missing sounds did not stop the start.
    expectOneLine(runClient("", copy.path()), "cannot open a display");

    fs::remove(copy.path() + "res/room/Room-0.png");
    // The picture is named although the display could not open either, so resources are checked
    // before the display.
    expectOneLine(runClient("", copy.path()), "res/room/Room-0.png");
}

TEST(CommandLineTest, AMissingFontNamesItsPackage) {
    const TempDir fonts;
    const Outcome outcome = runClient("", programFolder(),
                                      fmt::format("SDL_VIDEODRIVER=offscreen FONTCONFIG_FILE='{}'",
                                                  fonts.write("none.conf", "<fontconfig/>")));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.output, HasSubstr("fonts-noto-cjk"));
}

}  // namespace
}  // namespace moonharbor::test
