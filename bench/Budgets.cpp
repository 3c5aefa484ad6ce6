#include "Budgets.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "Figures.h"
#include "Floor.h"
#include "Probes.h"
#include "RealWindow.h"
#include "SoundCheck.h"
#include "Table.h"
#include "engine/base/Contract.h"
#include "support/engine/TempDir.h"

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;
using test::Program;

void printTime(std::string_view what, double seconds, double floor, double budget) {
    printRow(what, fmt::format("{:.2f} ms", seconds * 1000), fmt::format("{:.2f} x", seconds / floor),
             fmt::format("{} x", budget), verdictOn(seconds / floor, budget));
}

void printAmount(std::string_view what, double amount, std::string_view unit, double budget) {
    printRow(what, fmt::format("{:.3g}{}", amount, unit), "", fmt::format("{}{}", budget, unit),
             verdictOn(amount, budget));
}

Program probe(const char* name) {
    return Program({"moonharbor-bench", "--probe", name});
}

/// The real client against the real dev server, each time with an empty data directory.
class RealPrograms {
public:
    /// With `serverSeed` the dev server's bots play alike each time.
    explicit RealPrograms(std::optional<int> serverSeed = std::nullopt) : server_(serverCommand(serverSeed)) {
        const std::string line = server_.awaitLine("listening");
        descriptor_ = fmt::format("127.0.0.1:{}", std::stoi(line.substr(line.find('=') + 1)));
    }

    const std::string& descriptor() const { return descriptor_; }

    /// Hands over the client as soon as it has drawn the login screen, with the seconds that took.
    void runToLogin(const std::function<void(Program& client, double seconds)>& atLogin) const {
        const test::TempDir data;
        const Stopwatch watch;
        Program client(
            {"moonharbor", "--descriptor", descriptor_, "--data-dir", data.path(), "--size", "540x960"});
        client.awaitLine("scene login is drawn");
        atLogin(client, watch.seconds());
    }

private:
    std::vector<std::string> serverCommand(std::optional<int> seed) const {
        std::vector<std::string> command{"moonharbor-devserver", "--http-port",   "0", "--game-port", "0",
                                         "--data-dir",           accounts_.path()};
        if (seed) command.insert(command.end(), {"--seed", std::to_string(*seed)});
        return command;
    }

    test::TempDir accounts_;
    Program server_;
    std::string descriptor_;
};

void printStart() {
    const RealPrograms programs;
    Samples starts;
    for (int run = 0; run < kRuns; ++run)
        programs.runToLogin([&](Program&, double seconds) { starts.add(seconds); });
    printTime("process start to the drawn login screen", starts.median(), theFloor().start, 2.5);
}

void printEntry(std::string_view what, const char* probeName) {
    Samples entries;
    for (int run = 0; run < kRuns; ++run) {
        Program program = probe(probeName);
        entries.add(awaitFigure(program, "entry"));
    }
    printTime(what, entries.median(), theFloor().start, 1);
}

/// The share of one core that the process takes over a few seconds from now.
double shareOfACore(const Program& program) {
    const double before = cpuSeconds(program.pid());
    const Stopwatch watch;
    std::this_thread::sleep_for(5s);
    return (cpuSeconds(program.pid()) - before) / watch.seconds();
}

void printStillScreen() {
    RealPrograms().runToLogin([](Program& client, double) {
        std::this_thread::sleep_for(2s);
        printAmount("a still screen (login, music to a dummy device), of one core",
                    shareOfACore(client) * 100, "%", 3);
    });
}

/// The card of each mode in the lobby, in pixels of the real window from its top-left.
constexpr int kSixSeats = 290;
constexpr int kTenSeats = 470;

/// The client in the real window, as a new player who has not played before.
Program startNewPlayer(const RealWindow& window, const RealPrograms& programs, const test::TempDir& data) {
    return window.startClient(
        {"moonharbor", "--descriptor", programs.descriptor(), "--data-dir", data.path(), "--clock", "20:00"});
}

/// Logs in from the drawn login screen, keeps the name, closes the welcome and taps a mode's card.
void enterGame(const RealWindow& window, Program& client, int card) {
    const auto tapAfter = [&](std::string_view line, int x, int y) {
        client.awaitLine(line);
        std::this_thread::sleep_for(1s);  // for the screen's opening animation
        window.tap(client, x, y);
    };
    window.tap(client, 270, 855);               // log in
    tapAfter("scene main is drawn", 270, 775);  // keep the name and enter
    tapAfter("add:MainTip", 466, 198);          // close the welcome
    tapAfter("clear:MainTip", 270, card);
}

/// The login screen, and the first speech of a ten-seat room. Then a six-seat game whose dev server ties the
/// first day's vote, where each tie-break speech begins with a notice that fades.
void printRealWindow() {
    const RealWindow window;
    {
        const RealPrograms programs;
        const test::TempDir data;
        Program client = startNewPlayer(window, programs, data);
        client.awaitLine("scene login is drawn");
        std::this_thread::sleep_for(2s);
        printAmount("a still screen in the real window (login, music to a dummy device), of one core",
                    shareOfACore(client) * 100, "%", 1);
        enterGame(window, client, kTenSeats);
        client.awaitLine("GC_ROOM_SPEECH_BEGIN");
        std::this_thread::sleep_for(1s);
        printAmount("a day's speech in the real window, of one core", shareOfACore(client) * 100, "%", 10);
    }
    constexpr int kTiedOnTheFirstDay = 2;
    const RealPrograms programs(kTiedOnTheFirstDay);
    const test::TempDir data;
    Program client = startNewPlayer(window, programs, data);
    client.awaitLine("scene login is drawn");
    enterGame(window, client, kSixSeats);
    client.awaitLine("GC_ROOM_PK_SPEECH");
    std::this_thread::sleep_for(1s);
    printAmount("a tie-break speech in the real window, of one core", shareOfACore(client) * 100, "%", 10);
}

void printGame() {
    const Floor& floor = theFloor();
    Program game = probe("game");
    const double drawn = awaitFigure(game, "drawn");
    printTime(fmt::format("room frame, median of a game's {} drawn", drawn), awaitFigure(game, "median"),
              floor.frame, 2);
    const double shown = awaitFigure(game, "shown");
    printTime(fmt::format("room frame, 99th percentile of all {} shown", shown), awaitFigure(game, "99th"),
              floor.frame, 6);
    printTime("update and batching in it, median", awaitFigure(game, "batching"), floor.frame, 0.25);

    constexpr double kAboveFloor = 150;
    const double peak = awaitFigure(game, "peak");
    printRow("peak memory over that game", fmt::format("{:.0f} MB", peak),
             fmt::format("{:+.0f} MB", peak - floor.memory), fmt::format("+{} MB", kAboveFloor),
             verdictOn(peak - floor.memory, kAboveFloor));
}

/// Hands each run of a benchmark to `onRun`, and prints nothing.
class Collector : public benchmark::BenchmarkReporter {
public:
    explicit Collector(std::function<void(const Run&)> onRun) : onRun_(std::move(onRun)) {}
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            onRun_(run);
    }

private:
    std::function<void(const Run&)> onRun_;
};

/// Sends what this process prints to nowhere for its lifetime: the benchmarks run a whole client, which logs.
class QuietOutput {
public:
    QuietOutput() : saved_((std::fflush(stdout), dup(STDOUT_FILENO))) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;
    ~QuietOutput() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

/// Frames that change everywhere, from the benchmarks of the same names: the median of three runs of each.
void printWholeFrames() {
    constexpr int kRounds = 3;
    const std::pair<std::string_view, double> rows[] = {{"TwoThousandMovingSprites", 1.8},
                                                        {"TwelveSeatRoomRepaintedWhole", 1.5}};
    const double floor = theFloor().frame;
    for (const auto& [name, budget] : rows) {
        Samples frames;
        Collector collector([&](const benchmark::BenchmarkReporter::Run& run) {
            frames.add(run.counters.at("x floor") * floor);
        });
        {
            const QuietOutput quiet;
            for (int round = 0; round < kRounds; ++round)
                benchmark::RunSpecifiedBenchmarks(&collector, std::string(name));
        }
        printTime(fmt::format("{}, a frame", name), frames.median(), floor, budget);
    }
}

void printGrowth() {
    Program changes = probe("growth");
    printAmount(fmt::format("growth over {} scene changes and 20 restarts", kGrowthTours * kChangesPerTour),
                awaitFigure(changes, "growth"), " MB", 5);
    printAmount("textures left over", awaitFigure(changes, "textures"), "", 0);
    printAmount("nodes left over", awaitFigure(changes, "nodes"), "", 0);

    constexpr int kEvening = 204;
    Program evening({"moonharbor-bench", "--probe", "growth", "--tours", std::to_string(kEvening)});
    printAmount(fmt::format("resident memory from {} to {} tours, a change", kGrowthTours, kEvening),
                awaitFigure(evening, "late growth") / 1024, " KB", 1);
}

/// Twelve seats renamed at once by a server that passes 300 KB names on.
void printHostileNames() {
    Program names = probe("names");
    printAmount("twelve hostile 300 KB names: CPU until drawn", awaitFigure(names, "cpu"), " s", 2);
    printAmount("resident memory while they are shown, over the room's", awaitFigure(names, "shown"), " MB",
                100);
    printAmount("resident memory once they are short again, over the room's", awaitFigure(names, "after"),
                " MB", 30);
    printAmount("log written for those twelve messages", awaitFigure(names, "log") / 1024, " KB", 256);
}

/// The table's rows in groups that one run measures together; `--budgets NAME...` runs only those named.
struct Group {
    std::string_view name;
    void (*print)();
};

constexpr Group kGroups[] = {
    {"start", printStart},
    {"room", [] { printEntry("lobby to a drawn twelve-seat room", "room"); }},
    {"editor", [] { printEntry("lobby to a drawn editor", "editor"); }},
    {"game", printGame},
    {"still", printStillScreen},
    {"window", printRealWindow},
    {"frames", printWholeFrames},
    {"growth", printGrowth},
    {"names", printHostileNames},
    {"sound", [] { printSoundCheck({}); }},
    {"sound-pipewire",
     [] {
         for (const auto backend : {SoundSetup::Backend::PulseAudio, SoundSetup::Backend::PipeWire})
             printSoundCheck({.server = SoundSetup::Server::PipeWire, .backend = backend});
     }},
};

}  // namespace

void printBudgets(std::span<const std::string_view> names) {
    for (const std::string_view name : names)
        require(std::ranges::find(kGroups, name, &Group::name) != std::end(kGroups),
                "no such group of budgets");
    printRow("", "measured", "beside the floor", "at most", "");
    for (const Group& group : kGroups) {
        if (names.empty() || std::ranges::find(names, group.name) != names.end()) group.print();
    }
}

std::string budgetGroups() {
    std::string names;
    for (const Group& group : kGroups)
        names += fmt::format("{}{}", names.empty() ? "" : ", ", group.name);
    return names;
}

}  // namespace moonharbor::bench
