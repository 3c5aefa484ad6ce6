// moonharbor-devserver: the command line and the loop around DevServer.

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "devserver/DevServer.h"
#include "transport/Readiness.h"

namespace {

using namespace moonharbor;
using namespace moonharbor::devserver;

/// For the game's connections and the web's. Voice is relayed as it arrives.
constexpr std::chrono::milliseconds kPollInterval{4};

// The signal handler does nothing but set this flag, whose type is one that a handler may write.
// `serve` reads it between polls.
volatile std::sig_atomic_t stopRequested = 0;

void printLine(std::string_view line) {
    fmt::print("{}\n", line);
    // Without the flush, a program reading the output through a pipe would not see the line until
    // the buffer filled.
    std::fflush(stdout);
}

std::string defaultDataDir() {
    const auto variable = [](const char* name) {
        // `getenv` gives null for a missing variable, from which no string may be built.
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const std::string dataHome = variable("XDG_DATA_HOME");
    // An empty `XDG_DATA_HOME` counts as unset. With `HOME` at `/home/user` the result is then
    // `/home/user/.local/share/moonharbor/devserver`.
    return (dataHome.empty() ? variable("HOME") + "/.local/share" : dataHome) + "/moonharbor/devserver";
}

// Binds each option to a field of `options`, which must outlive the parsing. What the fields hold
// at this call is what the help shows as defaults.
void declareOptions(CLI::App& app, Options& options) {
    const CLI::Range port(0, 65535);
    app.add_option("--listen", options.listen, "The address to listen on")->capture_default_str();
    app.add_option("--http-port", options.httpPort,
                   "The descriptor, report and payment port; 0 takes a free one")
        ->check(port)
        ->capture_default_str();
    app.add_option("--game-port", options.gamePort, "The game and voice port; 0 takes a free one")
        ->check(port)
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->capture_default_str();
    app.add_option("--seed", options.seed, "The random seed of deals and bots");
    app.add_option("--wait", options.wait, "Seconds that matching waits for people before bots fill the room")
        ->check(CLI::Range(0., 3600.))
        ->capture_default_str();
    // One argument holds the whole deal: `2,3,1,1,2,4` is a room of 6 with a wolf in the first
    // seat and the seer in the second.
    app.add_option("--deal", options.deal,
                   "The cards seat by seat, people first; 6, 10 or 12 of them set the room's mode. "
                   "1 villager, 2 wolf, 3 seer, 4 witch, 5 hunter, 6 guard, 7 idiot")
        ->delimiter(',')
        ->type_name("CARD,...");
    // A client's pop-up counts down at most 100 seconds.
    app.add_option("--action-seconds", options.actionSeconds,
                   "Seconds of the night's actions, in which the wolves talk; 0 keeps the mode's")
        ->check(CLI::Range(0, 100))
        ->capture_default_str();
    app.add_option("--voice-app-id", options.voiceAppId, "The voiceAppId that clients' settings must hold")
        ->capture_default_str();
    // Taken from the environment when the option is absent, which keeps the key out of the process
    // list. Its default is not shown in the help either.
    app.add_option("--voice-app-key", options.voiceAppKey, "The voiceAppKey that clients' settings must hold")
        ->envname("MOONHARBOR_VOICE_APP_KEY");
    // Runs after parsing, when the whole deal is known. An empty deal passes, and the error thrown
    // for a bad one ends in the outer handler of `main`.
    app.callback([&options] {
        if (!options.deal.empty() && !modelOfDeal(options.deal)) {
            throw CLI::ValidationError("--deal",
                                       "needs 6, 10 or 12 cards from 1 to 7, with a wolf and a good card");
        }
    });
}

void serve(const Options& options) {
    // Starts at the wall clock's time, but never jumps with it.
    using namespace std::chrono;
    const duration<double> epoch = system_clock::now().time_since_epoch();
    // The wall clock is read once and steady time is added to it: a start at 1000 and a poll 2.5
    // seconds later give 1002.5, even if the system clock was set back in between.
    const auto now = [epoch, start = steady_clock::now()] {
        return duration<double>(epoch + (steady_clock::now() - start)).count();
    };

    // Both signals end the loop and not the process, so `serve` returns and the server's
    // destructor runs.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });

    DevServer server(options, now());
    // The ports are asked of the server and not of the options, so a caller who passed 0 learns
    // here which port was taken.
    printLine(fmt::format("listening http={} game={}", server.httpPort(), server.gamePort()));
    while (!stopRequested) {
        server.poll(now());
        const std::array voice{server.voiceDescriptor()};
        transport::awaitReadable(voice, kPollInterval);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options{.httpPort = 8080,
                        .gamePort = 20000,
                        .dataDir = defaultDataDir(),
                        .seed = std::random_device{}(),
                        .log = printLine};
        CLI::App app("The local server that Moonharbor is played and tested against.");
        declareOptions(app, options);
        try {
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp& request) {
            // Prints the help and returns its exit code. Other parsing errors pass on to the outer
            // handler, which reports them as failures.
            return app.exit(request);
        }
        serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "moonharbor-devserver: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
